// Whole conversions through the exported functions on a small dictionary:
// readings, phrase boundaries, pauses, splits, accent combination and
// devoicing working together.
#include <gtest/gtest.h>

#include <string>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/code_page.h"
#include "dictionary/accent_rule.h"
#include "tests/accent/builder_fixture.h"
#include "tests/support/converter_over_image.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::Codes;
using testing::ConverterOverImage;
using testing::Rule;
using testing::TestDictionary;
using testing::Token;

// Part-of-speech ids of the dictionary and their classes.
enum : uint16_t {
  kNoun = 1,          // 38
  kCaseParticle = 2,  // 13
  kVerb = 3,          // 31
  kAuxiliary = 4,     // 25
  kPeriod = 5,        // 7
  kComma = 6,         // 9
  kVerbalNoun = 7,    // 36
  kPrefix = 8,        // 30
  kPersonName = 9,    // 42
  kNounDaigaku = 10,  // 38, its own id for the connection costs
  kNounJouhou = 11,   // 38
};

// Goes through testing::Word, so the kana is matched against the mora table and a reading that
// does not fit it throws std::invalid_argument while the dictionary is being built. An accent left
// out is 0, a flat word.
TokenFields Entry(uint16_t posId, std::u16string_view kana, uint8_t accent = 0,
                  std::vector<uint8_t> ruleBytes = {}) {
  return testing::Word(posId, kana, accent, std::move(ruleBytes));
}

// The expected strings below depend on this whole set: a changed reading, accent, cost or
// attribute can move marks in several cases at once.
std::string Dictionary() {
  TestDictionary dictionary;
  // Twelve ids cover 0 to 11, the highest constant above, so a further id needs a larger number
  // here as well as its own class.
  dictionary.Ids(12)
      .PosClass(kNoun, 38)
      .PosClass(kCaseParticle, 13)
      .PosClass(kVerb, 31)
      .PosClass(kAuxiliary, 25)
      .PosClass(kPeriod, 7)
      .PosClass(kComma, 9)
      .PosClass(kVerbalNoun, 36)
      .PosClass(kPrefix, 30)
      .PosClass(kPersonName, 42)
      .PosClass(kNounDaigaku, 38)
      .PosClass(kNounJouhou, 38)
      // 大学|情報 is the weakest joint of a long compound.
      .Cost(kNounDaigaku, kNounJouhou, 50);
  // Built apart from the chain below because Entry has no parameter for the join mark.
  TokenFields shi = Entry(kVerb, u"シ");
  shi.joinMark = 1;  // joins a サ変 noun before it
  // Words entered without an accent are flat, and the attribute of ます depends on that: in 勉強します
  // nothing before it has a fall, so the fall goes to the first mora of マス and the result is
  // ベンキョーシマ'_ス.
  dictionary.Word(u"漢字", Entry(kNoun, u"カンジ", 1))
      .Word(u"読み", Entry(kNoun, u"ヨミ", 2))
      .Word(u"本当", Entry(kNoun, u"ホントー", 2))
      .Word(u"東京", Entry(kNoun, u"トーキョー"))
      .Word(u"大学", Entry(kNounDaigaku, u"ダイガク"))
      .Word(u"情報", Entry(kNounJouhou, u"ジョーホー"))
      .Word(u"図書館", Entry(kNoun, u"トショカン", 2))
      .Word(u"山田", Entry(kPersonName, u"ヤマダ"))
      .Word(u"勉強", Entry(kVerbalNoun, u"ベンキョー"))
      .Word(u"お", Entry(kPrefix, u"オ"))
      .Word(u"が", Entry(kCaseParticle, u"ガ"))
      .Word(u"を", Entry(kCaseParticle, u"オ"))
      .Word(u"で", Entry(kCaseParticle, u"デ"))
      .Word(u"読む", Entry(kVerb, u"ヨム", 1))
      .Word(u"し", shi)
      .Word(u"ます",
            Entry(kAuxiliary, u"マス", 0, {Rule(kAfterVerbOrAuxiliary, kRuleIfFlatFallAt1)}))
      .Word(u"です", Entry(kAuxiliary, u"デス", 1))
      .Word(u"た", Entry(kAuxiliary, u"タ"))
      .Word(u"。", Entry(kPeriod, u"。"))
      .Word(u"？", Entry(kPeriod, u"？"))
      .Word(u"、", Entry(kComma, u"、"))
      // Katakana and Latin-letter words unknown to the lexicon have no
      // reading; one run is cheaper than its pieces.
      .Unknown(0x040, Token(kNoun, 100))
      .Unknown(0x010, Token(kNoun, 100));
  // One fragment per mora lets ヨミーラン be read piece by piece. It has five morae, and the default
  // fall would come on the third, which is ー, so it moves back to ミ: ヨミ'ーラン.
  for (const char16_t* kana : {u"ヨ", u"ミ", u"ラ", u"ン", u"ー"})
    dictionary.Fragment(kana, Codes(kana));
  // Ｄ has no fragment, so ABC can be read from these entries while アブクド, the reading of ABCD, has
  // to come from the Latin-letter rules.
  dictionary.Fragment(u"Ａ", Codes(u"エー"))
      .Fragment(u"Ｂ", Codes(u"ビー"))
      .Fragment(u"Ｃ", Codes(u"シー"));
  return dictionary.Build();
}

class AccentConversionTest : public ConverterOverImage<::testing::Test, Dictionary> {};

struct ConversionCase {
  const char* name;
  const char* input;
  const char* output;
};

TEST_F(AccentConversionTest, ConvertsSentences) {
  // The mora counts in the case names include the closing 。: トーキョー, ダイガク, ジョーホー and トショカン have
  // four morae each, and the mark makes 17. In the longer sentence デ, ヤマダガ, カンジヨミオ, ヨム and 。 add
  // 14 to the 16 of the compound, which makes 30.
  const ConversionCase cases[] = {
      {"a single word has no mark after it", "漢字", "カ'ンジ"},
      {"only punctuation leaves the strongest mark", "、。", "。"},
      {"a short word before 。 opens its phrase with +", "漢字を読む。", "カ'ンジオ+ヨ'ム。"},
      {"punctuation runs merge and fold into separators", "漢字、。読み？", "カ'ンジ。ヨミ'？"},
      {"an accent on ン moves to the mora before", "本当？", "ホ'ントー？"},
      {"a prefix joins the word after it", "お読み。", "オヨミ'。"},
      {"a compound of 17 morae is cut at its weakest joint", "東京大学情報図書館。",
       "トーキョーダイガク/ジョーホートショ'カン。"},
      {"a stretch of 30 morae takes a pause, then a cut",
       "東京大学情報図書館で山田が漢字読みを読む。",
       "トーキョーダイガク/ジョーホートショ'カンデ,ヤマダガ/カ'ンジヨミオ+ヨ'ム。"},
      {"katakana read by fragments, accent off ー, final ス devoiced", "ヨミーランです。",
       "ヨミ'ーランデ_ス。"},
      {"three letters: the accent on the last fragment", "ABCです。", "エービーシ'ーデ_ス。"},
      {"four letters: the Latin-letter reading, flat, then です", "ABCDです。", "アブクドデ'_ス。"},
      {"サ変 noun, verb and auxiliary in one phrase", "勉強します。", "ベンキョーシマ'_ス。"},
      {"シ before タ is devoiced", "勉強した。", "ベンキョー_シタ。"},
  };
  for (const ConversionCase& c : cases) {
    char out[512];
    // Stops the test on a failed conversion, because out is not initialized and must not be
    // compared then. A wrong string only reports itself and the remaining cases still run.
    ASSERT_EQ(Yomiran_Convert_utf8(handle_, c.input, out, sizeof out), 0) << c.name;
    EXPECT_STREQ(out, c.output) << c.name;
  }
}

TEST_F(AccentConversionTest, EveryEncodingGivesTheSameString) {
  const std::u16string input = u"漢字を読む。";
  const std::u16string expected = u"カ'ンジオ+ヨ'ム。";

  char16_t out16[64];
  // The size here counts char16_t units, while the two char versions take bytes. Results are
  // compared as UTF-8 so that a mismatch prints as readable text.
  ASSERT_EQ(Yomiran_Convert_utf16(handle_, input.c_str(), out16, 64), 0);
  EXPECT_EQ(Utf8(out16), Utf8(expected));

  char inputAnsi[64];
  // Asserted before the conversion, so that an input lost in the code page is not mistaken for a
  // wrong reading.
  ASSERT_EQ(Utf16ToAnsi(input, inputAnsi, sizeof inputAnsi), kAnsiFits);
  char outAnsi[64];
  ASSERT_EQ(Yomiran_Convert_sjis(handle_, inputAnsi, outAnsi, sizeof outAnsi), 0);
  std::u16string output;
  ASSERT_TRUE(AnsiToUtf16(outAnsi, &output));
  EXPECT_EQ(Utf8(output), Utf8(expected));
}

}  // namespace
}  // namespace yomiran
