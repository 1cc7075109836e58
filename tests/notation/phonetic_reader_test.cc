#include "notation/phonetic_reader.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "notation/mora_spelling.h"

namespace yomiran {
namespace {

// The parts of a sentence on one line: each phrase as its boundary mark,
// its items in parentheses (a devoiced mora with "_", a tag as
// <NUM value> or <NUMK value counter mode>, "'" after the nucleus) and its
// pause mark.
std::string Parts(const PhoneticSentence& sentence) {
  std::string out;
  for (const PhoneticPhrase& phrase : sentence.phrases) {
    if (phrase.boundary == PhraseBoundary::kPhrase) out += "/";
    if (phrase.boundary == PhraseBoundary::kWeak) out += "+";
    out += "(";
    for (size_t i = 0; i < phrase.items.size(); ++i) {
      const PhraseItem& item = phrase.items[i];
      if (i > 0) out += " ";
      if (item.IsNumber()) {
        const NumberTag& tag = phrase.numbers[static_cast<size_t>(item.number)];
        out += tag.counted ? "<NUMK " : "<NUM ";
        out += Utf8(tag.value);
        if (!tag.counter.empty()) out += " " + Utf8(tag.counter);
        if (!tag.mode.empty()) out += " " + Utf8(tag.mode);
        out += ">";
      } else {
        out += Utf8(MoraSpelling(item.code, item.devoiced));
      }
      if (phrase.accent == static_cast<int32_t>(i + 1)) out += "'";
    }
    out += ")";
    switch (phrase.pause) {
      case PhrasePause::kNone: break;
      case PhrasePause::kComma: out += "、"; break;
      case PhrasePause::kPause: out += ","; break;
      case PhrasePause::kPeriod: out += "。"; break;
      case PhrasePause::kQuestion: out += "？"; break;
    }
  }
  return out;
}

struct ReadCase {
  const char16_t* text;
  const char* parts;
};

TEST(PhoneticReaderTest, ReadsPhrasesMoraeMarksAndTags) {
  const ReadCase cases[] = {
      {u"", ""},
      // Accented and flat phrases, both boundaries, a sentence mark.
      {u"キョ'ーワ/ヨ'イ/テ'ンキデ_ス。", "(キョ' ー ワ)/(ヨ' イ)/(テ' ン キ デ _ス)。"},
      {u"ホントーデ'_スカ？", "(ホ ン ト ー デ' _ス カ)？"},
      {u"ス'ンデ+イマ'_ス、ソ_シテ", "(ス' ン デ)+(イ マ' _ス)、(ソ _シ テ)"},
      // An inserted pause, and two sentences in one text.
      {u"ノデ,カ'サオ。デ'_スネ？", "(ノ デ),(カ' サ オ)。(デ' _ス ネ)？"},
      // Accent on the last mora, on a special mora, on a devoiced mora.
      {u"カンジ'。", "(カ ン ジ')。"},
      {u"ッ'", "(ッ')"},
      {u"_キ'", "(_キ')"},
      // The longest mora text wins: small kana, the nasal g-row.
      {u"キャキ゜ャカ゜_シュ_ツィ", "(キャ キ゜ャ カ゜ _シュ _ツィ)"},
      // Number tags, with the accent mark after a tag.
      {u"<NUM VAL=\"123456789\">。", "(<NUM 123456789>)。"},
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">デ/<NUMK VAL=\"3.14\">。",
       "(<NUMK 3 にん> デ)/(<NUMK 3.14>)。"},
      {u"<NUMK VAL=\"3\" COUNTER=\"にん\">'メ。", "(<NUMK 3 にん>' メ)。"},
      {u"<NUMK VAL=\"12\" COUNTER=\"エ'ン\" MODE=\"ab\">", "(<NUMK 12 エ'ン ab>)"},
      {u"ヤ_ク<NUMK VAL=\"3\" COUNTER=\"にん\">テ'ード。", "(ヤ _ク <NUMK 3 にん> テ' ー ド)。"},
      // Marks that the converter writes for symbols at either end of a text
      // leave empty phrases.
      {u"、/テ'_スト。", "()、/(テ' _ス ト)。"},
      {u"//テ'_スト。", "()/()/(テ' _ス ト)。"},
      {u"エ'ッ_クス/", "(エ' ッ _ク ス)/()"},
      {u"、、", "()、()、"},
      {u"。", "()。"},
  };
  for (const ReadCase& c : cases) {
    PhoneticSentence sentence;
    std::string error;
    ASSERT_TRUE(ReadPhonetic(c.text, &sentence, &error)) << Utf8(c.text) << ": " << error;
    EXPECT_EQ(Parts(sentence), c.parts) << Utf8(c.text);
    EXPECT_TRUE(error.empty());
  }
}

TEST(PhoneticReaderTest, GivesMoraCodesWithTheDevoicedFlag) {
  PhoneticSentence sentence;
  std::string error;
  ASSERT_TRUE(ReadPhonetic(u"カ゜_スィアー", &sentence, &error));
  ASSERT_EQ(sentence.phrases.size(), 1u);
  const std::vector<PhraseItem>& items = sentence.phrases[0].items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].code, 49);
  EXPECT_FALSE(items[0].devoiced);
  EXPECT_EQ(items[1].code, 22);  // スィ, written devoiced as code 156
  EXPECT_TRUE(items[1].devoiced);
  EXPECT_EQ(items[2].code, 10);
  EXPECT_EQ(items[3].code, 152);
  EXPECT_FALSE(items[3].IsNumber());
}

TEST(PhoneticReaderTest, ReadsUtf8) {
  PhoneticSentence sentence;
  std::string error;
  ASSERT_TRUE(ReadPhoneticUtf8("カ'ンジ/ヨミ。", &sentence, &error)) << error;
  EXPECT_EQ(Parts(sentence), "(カ' ン ジ)/(ヨ ミ)。");
  EXPECT_FALSE(ReadPhoneticUtf8("カ\xff", &sentence, &error));
}

struct MalformedCase {
  const char16_t* text;
  const char* error;
};

TEST(PhoneticReaderTest, RejectsMalformedStringsSayingWhereAndWhy) {
  const MalformedCase cases[] = {
      {u"'カ", "at 0: accent mark after no mora or number tag"},
      {u"カ/'ナ", "at 2: accent mark after no mora or number tag"},
      {u"カ''", "at 2: accent mark after no mora or number tag"},
      {u"カ'ナ'", "at 3: second accent mark in one accent phrase"},
      {u"カ_ナ", "at 1: devoicing mark before U+30CA, which has no devoiced form"},
      {u"カ_", "at 1: devoicing mark at the end"},
      {u"かな", "at 0: U+304B is no mora or mark of the notation"},
      {u"カ;ナ", "at 1: ';' is no mora or mark of the notation"},
      {u"カ ナ", "at 1: U+0020 is no mora or mark of the notation"},
      {u"ァ", "at 0: U+30A1 is no mora or mark of the notation"},
      {u"<NUMX VAL=\"1\">", "at 0: '<' opens no number tag"},
      {u"<NUM VAL=\"1\"", "at 12: NUM tag not closed by '>' after its value"},
      {u"<NUM VAL=\"1>", "at 10: VAL has no closing quote"},
      {u"<NUM VAL=\"\">", "at 10: VAL is empty"},
      {u"<NUM VAL=\"1.5\">", "at 11: '.' in the value of a number tag"},
      {u"<NUMK VAL=\".5\">", "at 11: '.' in the value of a number tag"},
      {u"<NUMK VAL=\"1a\">", "at 12: 'a' in the value of a number tag"},
      {u"<NUMK VAL=\"1\" COUNTER=\"\">", "at 23: COUNTER is empty"},
      {u"<NUMK VAL=\"1\" COUNTER=\"ニン>", "at 23: COUNTER has no closing quote"},
      {u"<NUMK VAL=\"1\" MODE=\"a\">", "at 13: number tag not closed by '>' after its attributes"},
      {u"<NUMK VAL=\"1\" COUNTER=\"ニン\" MODE=\"\">", "at 33: MODE is empty"},
      {u"<NUMK VAL=\"1\">>", "at 14: '>' is no mora or mark of the notation"},
  };
  for (const MalformedCase& c : cases) {
    PhoneticSentence sentence;
    sentence.phrases.emplace_back();
    std::string error;
    EXPECT_FALSE(ReadPhonetic(c.text, &sentence, &error)) << Utf8(c.text);
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << Utf8(c.text);
    EXPECT_TRUE(sentence.phrases.empty()) << Utf8(c.text);
  }
}

}  // namespace
}  // namespace yomiran
