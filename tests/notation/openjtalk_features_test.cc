#include "notation/openjtalk_features.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "notation/mora_spelling.h"
#include "notation/openjtalk_labels.h"
#include "notation/phonetic_reader.h"

namespace yomiran {
namespace {

// A word of a hand-made sentence: its text, kind, spoken kana ("" for
// none), phrase and part-of-speech names.
struct WordSpec {
  const char* text;
  WordKind kind;
  const char16_t* kana;
  int32_t phrase;
  const char* features;
};

// The sentence of phonetic with the words given, and its text in *input.
PhoneticSentence SentenceOf(const char* phonetic, const std::vector<WordSpec>& words,
                            std::u16string* input) {
  PhoneticSentence sentence;
  std::string error;
  EXPECT_TRUE(ReadPhoneticUtf8(phonetic, &sentence, &error)) << error;
  input->clear();
  for (const WordSpec& spec : words) {
    SentenceWord& word = sentence.words.emplace_back();
    word.kind = spec.kind;
    word.start = static_cast<uint32_t>(input->size());
    AppendUtf16FromUtf8(spec.text, input);
    word.length = static_cast<uint32_t>(input->size()) - word.start;
    word.features = spec.features;
    word.phrase = spec.phrase;
    for (std::u16string_view kana = spec.kana; !kana.empty();) {
      const MoraMatch match = MatchMora(kana);
      word.moraCodes.push_back(match.code);
      kana.remove_prefix(match.length);
    }
    word.moraCount = static_cast<int32_t>(word.moraCodes.size());
  }
  return sentence;
}

// The features of the sentence of phonetic with the words given.
std::vector<OpenJTalkFeature> FeaturesOf(const char* phonetic, const std::vector<WordSpec>& words) {
  std::u16string input;
  const PhoneticSentence sentence = SentenceOf(phonetic, words, &input);
  std::string error;
  std::vector<OpenJTalkFeature> features;
  EXPECT_TRUE(DescribeOpenJTalkFeatures(input, sentence, &features, &error)) << error;
  return features;
}

// string, pos, pron, acc, chain_flag of each feature, one a line.
std::string Summary(const std::vector<OpenJTalkFeature>& features) {
  std::string out;
  for (const OpenJTalkFeature& f : features)
    out += f.string + " " + f.pos + "," + f.posGroup1 + " " + f.pron + " " +
           std::to_string(f.acc) + " " + std::to_string(f.chainFlag) + "\n";
  return out;
}

constexpr const char* kNoun = "名詞,一般,*,*,*,*";

TEST(OpenJTalkFeaturesTest, WhereThePausesGo) {
  struct Case {
    const char* name;
    const char* phonetic;
    std::vector<WordSpec> words;
    const char* expected;
  };
  const Case cases[] = {
      {"a pause no word carries is a feature without text; the end needs none",
       "ア'メ、ユキ。",
       {{"雨", WordKind::kWord, u"アメ", 0, kNoun}, {"雪", WordKind::kWord, u"ユキ", 1, kNoun}},
       "雨 名詞,一般 アメ 1 -1\n 記号,読点 、 0 0\n雪 名詞,一般 ユキ 0 0\n"},
      {"of ！？ the question mark carries a question",
       "ホ'ント？",
       {{"本当", WordKind::kWord, u"ホント", 0, kNoun},
        {"！", WordKind::kSymbol, u"", 0, "記号,一般,*,*,*,*"},
        {"？", WordKind::kSymbol, u"", 0, "記号,一般,*,*,*,*"}},
       "本当 名詞,一般 ホント 1 -1\n！ 記号,一般 * 0 1\n？ 記号,一般 ？ 0 0\n"},
      {"a mark the analysis took for no symbol is written as a pause all the same",
       "ド、ニ'チ",
       {{"土", WordKind::kWord, u"ド", 0, kNoun},
        {"、", WordKind::kWord, u"", 0, "名詞,数,*,*,*,*"},
        {"日", WordKind::kWord, u"ニチ", 1, kNoun}},
       "土 名詞,一般 ド 0 -1\n、 記号,読点 、 0 0\n日 名詞,一般 ニチ 1 0\n"},
      {"a comma before the first phrase",
       "、/テ'スト。",
       {{"、", WordKind::kSymbol, u"", 0, "記号,読点,*,*,*,*"},
        {"テスト", WordKind::kWord, u"テスト", 1, kNoun}},
       "、 記号,読点 、 0 -1\nテスト 名詞,一般 テスト 1 0\n"},
      {"the comma of the text, not the space before it",
       "ア'メ、ユキ。",
       {{"雨", WordKind::kWord, u"アメ", 0, kNoun},
        {" ", WordKind::kSymbol, u"", 0, "記号,空白,*,*,*,*"},
        {"、", WordKind::kSymbol, u"", 0, "記号,読点,*,*,*,*"},
        {"雪", WordKind::kWord, u"ユキ", 1, kNoun}},
       "雨 名詞,一般 アメ 1 -1\n  記号,空白 * 0 1\n、 記号,読点 、 0 0\n雪 名詞,一般 ユキ 0 0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Summary(FeaturesOf(c.phonetic, c.words)), c.expected) << c.name;
}

// pron spells ヲ where the dictionary's reading does and the word speaks
// オ there, and イ where the reading does and the word speaks ー after a
// mora in イ; anything else keeps the spoken spelling, and the reading
// stays as spoken.
TEST(OpenJTalkFeaturesTest, PronSpellsWoAndIAsTheDictionarysReading) {
  struct Case {
    const char* name;
    const char16_t* spoken;
    const char* dictionaryReading;
    const char* pron;
  };
  const Case cases[] = {
      {"the particle", u"オ", "ヲ", "ヲ"},
      {"inside a longer word", u"オバ", "ヲバ", "ヲバ"},
      {"another mora where the reading has ヲ", u"ア", "ヲ", "ア"},
      {"morae not one to one", u"オオ", "ヲ", "オオ"},
      {"a reading that is no morae", u"オ", "ヲx", "オ"},
      {"no ヲ in the reading", u"オ", "オ", "オ"},
      {"no dictionary reading", u"オ", "", "オ"},
      {"イ after a mora in イ", u"アタラシー", "アタラシイ", "アタラシイ"},
      {"イ after a mora in another vowel", u"セー", "セイ", "セー"},
      {"ウ after a mora in オ", u"コー", "コウ", "コー"},
      {"the reading writes ー itself", u"シーツ", "シーツ", "シーツ"},
      {"both in one word", u"オイー", "ヲイイ", "ヲイイ"},
  };
  for (const Case& c : cases) {
    std::u16string input;
    PhoneticSentence sentence =
        SentenceOf(Utf8(c.spoken).c_str(), {{"を", WordKind::kWord, c.spoken, 0, kNoun}}, &input);
    sentence.words[0].dictionaryReading = c.dictionaryReading;
    const std::vector<WordText> texts = DescribeWords(input, sentence, {});
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].pron, c.pron) << c.name;
    EXPECT_EQ(texts[0].reading, Utf8(c.spoken)) << c.name;
  }
}

// The labels of a sentence come by two ways, a string each and one text,
// from features the sentence's words are viewed as: both must be the
// labels of the features a caller gets.
TEST(SentenceLabelsTest, EveryWayGivesTheLabelsOfTheFeatures) {
  struct Case {
    const char* name;
    const char* phonetic;
    std::vector<WordSpec> words;
    size_t labels;  // sil, the phonemes, pau, sil
  };
  const Case cases[] = {
      {"two phrases parted by a pause no word carries", "ア'メ、ユキ。",
       {{"雨", WordKind::kWord, u"アメ", 0, kNoun}, {"雪", WordKind::kWord, u"ユキ", 1, kNoun}},
       10},
      {"a question, a silent symbol and a verb's conjugation", "カ'ク？",
       {{"書く", WordKind::kWord, u"カク", 0, "動詞,自立,*,*,五段・カ行イ音便,基本形"},
        {"！", WordKind::kSymbol, u"", 0, "記号,一般,*,*,*,*"},
        {"？", WordKind::kSymbol, u"", 0, "記号,一般,*,*,*,*"}},
       6},
      {"symbols alone: no label", "、",
       {{"、", WordKind::kSymbol, u"", 0, "記号,読点,*,*,*,*"}},
       0},
  };
  for (const Case& c : cases) {
    std::u16string input;
    const PhoneticSentence sentence = SentenceOf(c.phonetic, c.words, &input);
    std::string error;
    std::vector<OpenJTalkFeature> features;
    ASSERT_TRUE(DescribeOpenJTalkFeatures(input, sentence, &features, &error)) << error;
    std::vector<std::string> expected;
    ASSERT_TRUE(WriteOpenJTalkLabels(features, &expected, &error)) << error;
    EXPECT_EQ(expected.size(), c.labels) << c.name;
    std::string joined;
    for (const std::string& label : expected) joined += (joined.empty() ? "" : "\n") + label;

    std::vector<std::string> labels{"stale"};
    EXPECT_TRUE(SentenceLabels(input, sentence, &labels, &error)) << error;
    EXPECT_EQ(labels, expected) << c.name;
    std::string text = "stale";
    EXPECT_TRUE(SentenceLabelText(input, sentence, &text, &error)) << error;
    EXPECT_EQ(text, joined) << c.name;
  }
}

}  // namespace
}  // namespace yomiran
