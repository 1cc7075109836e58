// The spoken forms the builder writes: long vowels and the accents of verb
// forms and dependent nouns.
#include <gtest/gtest.h>

#include "notation/mora_code_table.h"
#include "tools/ymdic_build/dependent_noun_accents.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/long_vowels.h"
#include "tools/ymdic_build/verb_accents.h"

namespace yomiran {
namespace dicbuild {
namespace {

std::u16string Spoken(const std::u16string& pronunciation) {
  const KanaReader reader;
  std::vector<uint8_t> codes;
  EXPECT_TRUE(reader.Read(pronunciation, &codes));
  MarkLongVowels(&codes);
  std::u16string text;
  for (uint8_t code : codes) text += MoraText(code);
  return text;
}

TEST(LongVowelsTest, AVowelRepeatingTheOneBeforeItIsLong) {
  const struct {
    const char16_t* pronunciation;
    const char16_t* spoken;
  } kCases[] = {
      {u"ギイン", u"ギーン"},       {u"キイタ", u"キータ"},
      {u"ユウ", u"ユー"},           {u"アタラシイ", u"アタラシー"},
      {u"バアイ", u"バーイ"},       {u"チュウ", u"チュー"},      // palatal mora
      {u"キ’イ", u"_キー"},         // a devoiced mora keeps its vowel
      {u"オモウ", u"オモウ"},       {u"ケイサン", u"ケイサン"},  // other vowels stay
      {u"イイイ", u"イーイ"},       // ー ends no vowel of its own
      {u"ジョオー", u"ジョオー"},   {u"ヨソオウ", u"ヨソオウ"},  // a long vowel of its own
      {u"セエイ", u"セエイ"},       {u"トオイ", u"トーイ"},
      {u"ンン", u"ンン"},           {u"イ", u"イ"},
      {u"ダイイチ", u"ダイイチ"},   {u"カイイン", u"カイイン"},  // after a diphthong
      {u"ユイイツ", u"ユイイツ"},   {u"カワイイ", u"カワイー"},  // but not at the end
      {u"シイイ", u"シーイ"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Spoken(c.pronunciation), c.spoken) << c.spoken;
}

// The spoken codes of a word, long vowels merged but at its joins.
std::u16string SpokenWord(const std::u16string& surface, const std::u16string& pronunciation) {
  const KanaReader reader;
  std::vector<uint8_t> codes;
  EXPECT_TRUE(reader.Read(pronunciation, &codes));
  MarkLongVowels(&codes, CompoundJoins(surface, pronunciation, reader));
  std::u16string text;
  for (uint8_t code : codes) text += MoraText(code);
  return text;
}

TEST(LongVowelsTest, VowelsAcrossTheJoinOfACompoundStayTwo) {
  const struct {
    const char16_t* surface;
    const char16_t* pronunciation;
    const char16_t* spoken;
  } kCases[] = {
      {u"手に入れる", u"テニイレル", u"テニイレル"},
      {u"焼き芋", u"ヤキイモ", u"ヤキイモ"},
      {u"生き生き", u"イキイキ", u"イキイキ"},
      {u"聞き入る", u"キ’キイル", u"_キキイル"},  // the devoiced キ of 聞 is no join
      {u"場合", u"バアイ", u"バーイ"},             // kanji after kanji: merged
      {u"いい", u"イイ", u"イー"},                 // kana only
      {u"大きい", u"オオキイ", u"オーキー"},       // no kanji after kana
      {u"手に入れる", u"テニイイル", u"テニーイル"},  // れ not in the reading: no joins
  };
  for (const auto& c : kCases)
    EXPECT_EQ(SpokenWord(c.surface, c.pronunciation), c.spoken) << c.spoken;
}

// Fields of a source feature: pos, pos1, pos2, pos3, type, form, base,
// reading, pronunciation, accent, rule.
std::vector<std::string> Verb(const char* type, const char* form, const char* base,
                              const char* reading, const char* accent, const char* pos1 = "自立") {
  return {"動詞", pos1, "*", "*", type, form, base, reading, reading, accent, "*"};
}

TEST(VerbAccentsTest, FormsFallWhereTheirBaseFormSays) {
  VerbAccents accents;
  accents.Offer(Verb("五段・サ行", "基本形", "落とす", "オトス", "2/3"));
  accents.Offer(Verb("一段", "基本形", "食べる", "タベル", "2/3"));
  accents.Offer(Verb("五段・ラ行", "基本形", "帰る", "カエル", "1/3"));
  accents.Offer(Verb("五段・ワ行促音便", "基本形", "しまう", "シマウ", "0/3", "非自立"));
  // Two base forms that disagree decide nothing.
  accents.Offer(Verb("一段", "基本形", "あげる", "アゲル", "0/3"));
  accents.Offer(Verb("一段", "基本形", "あげる", "アゲル", "2/3"));
  const struct {
    std::vector<std::string> fields;
    int sourceAccent;
    int moraCount;
    int accent;
  } kCases[] = {
      {Verb("五段・サ行", "連用形", "落とす", "オトシ", "3/3"), 3, 3, 2},       // オト'シ
      {Verb("一段", "連用形", "食べる", "タベ", "2/2"), 2, 2, 1},               // タ'ベ
      {Verb("一段", "仮定形", "食べる", "タベレ", "2/3"), 2, 3, 2},             // タベ'レ
      {Verb("五段・ラ行", "連用タ接続", "帰る", "カエッ", "1/3"), 1, 3, 1},
      {Verb("五段・ラ行", "連用形", "帰る", "カエリ", "3/3"), 3, 3, 1},         // カ'エリ
      {Verb("五段・ワ行促音便", "連用タ接続", "しまう", "シマッ", "2/3", "非自立"), 2, 3, 0},
      {Verb("一段", "連用形", "あげる", "アゲ", "2/2"), 2, 2, 2},               // undecided
      {Verb("一段", "未然形", "食べる", "タベ", "2/2"), 2, 2, 2},               // other forms
      // The volitional stem falls on its last mora, known verb or not.
      {Verb("五段・カ行促音便", "未然ウ接続", "行く", "イコ", "0/2"), 0, 2, 2},  // イコ'ー
      {Verb("一段", "未然ウ接続", "食べる", "タベヨ", "2/3"), 2, 3, 3},         // タベヨ'ー
      {Verb("一段", "連用形", "見る", "ミ", "1/1"), 1, 1, 1},                   // no base form
      {Verb("一段", "連用形", "食べる", "タベ", "2/2", "非自立"), 2, 2, 2},     // other subclass
  };
  for (const auto& c : kCases)
    EXPECT_EQ(accents.Accent(c.fields, c.sourceAccent, c.moraCount), c.accent) << c.fields[7];
}

std::vector<std::string> Noun(const char* pos1, const char* pos2, const char* reading,
                              const char* accent) {
  return {"名詞", pos1, pos2, "*", "*", "*", "*", reading, reading, accent, "C3"};
}

TEST(DependentNounAccentsTest, KanjiSpellingsTakeTheAccentOfTheKanaSpelling) {
  DependentNounAccents accents;
  accents.Offer(u"とき", Noun("非自立", "副詞可能", "トキ", "1/2"));
  accents.Offer(u"もの", Noun("非自立", "一般", "モノ", "2/2"));
  accents.Offer(u"モノ", Noun("非自立", "一般", "モノ", "0/2"));  // kana that disagree
  accents.Offer(u"時", Noun("非自立", "副詞可能", "トキ", "2/2"));  // kanji is no evidence
  accents.Offer(u"ひと", Noun("一般", "*", "ヒト", "2/2"));        // not a dependent noun
  const struct {
    const char16_t* surface;
    std::vector<std::string> fields;
    int sourceAccent;
    int accent;
  } kCases[] = {
      {u"時", Noun("非自立", "副詞可能", "トキ", "2/2"), 2, 1},
      {u"とき", Noun("非自立", "副詞可能", "トキ", "1/2"), 1, 1},
      {u"時", Noun("非自立", "一般", "トキ", "2/2"), 2, 2},  // no kana spelling of it
      {u"物", Noun("非自立", "一般", "モノ", "2/2"), 2, 2},
      {u"人", Noun("一般", "*", "ヒト", "0/2"), 0, 0},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(accents.Accent(c.surface, c.fields, c.sourceAccent), c.accent) << c.fields[7];
}

}  // namespace
}  // namespace dicbuild
}  // namespace yomiran
