// Where a spoken number stands in its phrase, and which nucleus the phrase
// takes around it.
#include "notation/spoken_phrases.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "notation/phonetic_reader.h"

namespace yomiran {
namespace {

struct PhraseCase {
  const char16_t* phonetic;  // one phrase holding a number
  const char16_t* kana;
  int accent;
  size_t firstMora;  // of the phrase's first number
  size_t moraCount;
};

TEST(SpokenPhrasesTest, NumbersTakeTheirPlaceAndTheNucleusFollowsTheMark) {
  const PhraseCase cases[] = {
      // No mark: the number's own nucleus, counted from its first mora.
      {u"ダイ<NUMK VAL=\"3\" COUNTER=\"カ'ン\">ガ", u"ダイサンカンガ", 3, 2, 4},
      // ... from the first number that has one; a flat number stays flat.
      {u"<NUMK VAL=\"1\" COUNTER=\"カ'イ\"><NUMK VAL=\"2\" COUNTER=\"ホ'ン\">",
       u"イッカイニホン", 5, 0, 4},
      {u"<NUMK VAL=\"2\" COUNTER=\"カ'イ\">カラ", u"ニカイカラ", 0, 0, 3},
      // A mark after a mora stays there.
      {u"<NUMK VAL=\"5\" COUNTER=\"ド'ル\">グ'ライ", u"ゴドルグライ", 4, 0, 3},
      // A mark after the number: its last mora, or the one before ン.
      {u"<NUMK VAL=\"4\" COUNTER=\"ジ'\">'ゴロ", u"ヨジゴロ", 2, 0, 2},
      {u"<NUMK VAL=\"1\" COUNTER=\"ホ'ン\">'ダケ", u"イッポンダケ", 3, 0, 4},
  };
  for (const PhraseCase& c : cases) {
    PhoneticSentence sentence;
    std::vector<SpokenPhrase> phrases;
    std::string error;
    ASSERT_TRUE(ReadPhonetic(c.phonetic, &sentence, &error)) << error;
    ASSERT_TRUE(SpeakPhrases(sentence, &phrases, &error)) << error;
    ASSERT_EQ(phrases.size(), 1u) << Utf8(c.phonetic);
    std::string kana;
    AppendSpokenKana(phrases[0], &kana);
    EXPECT_EQ(kana, Utf8(c.kana)) << Utf8(c.phonetic);
    EXPECT_EQ(phrases[0].accent, c.accent) << Utf8(c.phonetic);
    ASSERT_FALSE(phrases[0].numbers.empty());
    EXPECT_EQ(phrases[0].numbers[0].firstMora, c.firstMora) << Utf8(c.phonetic);
    EXPECT_EQ(phrases[0].numbers[0].moraCount, c.moraCount) << Utf8(c.phonetic);
  }
}

}  // namespace
}  // namespace yomiran
