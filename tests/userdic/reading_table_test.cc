#include "userdic/core/reading_table.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/utf8.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

std::vector<uint8_t> CodesOf(std::u16string_view text) {
  MoraReading reading;
  if (ConvertReading(text, &reading) != GOIROKU_OK) return {};
  return std::vector<uint8_t>(reading.codes.begin(), reading.codes.begin() + reading.count);
}

// What a user may write: every mora in the notation's own spelling, in
// hiragana where it is all katakana letters, and the few further
// spellings; and the spelling an export writes reads back as its code.
TEST(ReadingTableTest, ReadsEveryMoraAsTheNotationAndHiraganaSpellIt) {
  for (int code = kFirstMoraCode; code <= kLastMoraCode; ++code) {
    const std::vector<uint8_t> expected = {static_cast<uint8_t>(code)};
    const std::u16string text(MoraText(static_cast<uint8_t>(code)));
    EXPECT_EQ(CodesOf(text), expected) << code;
    EXPECT_EQ(CodesOf(ReadingTextOf(static_cast<uint8_t>(code))), expected) << code;
    std::u16string hiragana = text;
    bool katakanaLetters = true;
    for (char16_t& unit : hiragana) {
      katakanaLetters = katakanaLetters && unit >= u'ァ' && unit <= u'ヶ';
      unit = static_cast<char16_t>(unit - 0x60);
    }
    if (katakanaLetters) {
      EXPECT_EQ(CodesOf(hiragana), expected) << code;
    }
  }
  const struct {
    std::u16string_view text;
    uint8_t code;
  } further[] = {{u"ヲ", kMoraO}, {u"を", kMoraO}, {u"\uFF0D", kLongVowelCode}};
  for (const auto& spelling : further) {
    EXPECT_EQ(CodesOf(spelling.text), std::vector<uint8_t>{spelling.code});
  }
  // Every text of the table is there once.
  std::set<std::u16string> texts;
  for (const ReadingPair& pair : ReadingTable()) {
    EXPECT_TRUE(texts.insert(pair.text).second) << pair.code;
  }
}

// The codes and the accent count only in rows that expect success; refused rows leave them empty.
// An accent of 0 stands both for no mark and for a mark in front of the first mora.
struct ConversionCase {
  std::u16string reading;
  int result;
  std::vector<uint8_t> codes;
  int accent;
};

// A case's name in the test list: the reading and the code it expects.
void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << Utf8(c.reading) << " -> " << c.result;
}

class ConvertReadingTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertReadingTest, GivesCodesAndAccent) {
  const ConversionCase& c = GetParam();
  MoraReading reading;
  ASSERT_EQ(ConvertReading(c.reading, &reading), c.result);
  // After a refusal only the result code is checked, so these tests promise nothing about what the
  // reading then holds.
  if (c.result != GOIROKU_OK) return;
  // Only the first count codes belong to the reading, so the comparison stops there.
  EXPECT_EQ(std::vector<uint8_t>(reading.codes.begin(),
                                 reading.codes.begin() + reading.count),
            c.codes);
  EXPECT_EQ(reading.accent, c.accent);
}

// The count is of whole texts, not characters: "ア'" repeated 31 times has 62 characters but still
// 31 morae, with the last mark behind the 31st.
std::u16string Repeat(const std::u16string& text, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ConvertReadingTest,
    ::testing::Values(
        // Katakana, hiragana and both mixed read alike.
        ConversionCase{u"キャク", GOIROKU_OK, {83, 17}, 0},
        ConversionCase{u"きゃく", GOIROKU_OK, {83, 17}, 0},
        ConversionCase{u"キャく", GOIROKU_OK, {83, 17}, 0},
        // The longest text wins: キ゜ャ over キ゜ and キ; _スィ over _ス.
        ConversionCase{u"キ゜ャ", GOIROKU_OK, {113}, 0},
        ConversionCase{u"キ゜キ", GOIROKU_OK, {50, 16}, 0},
        ConversionCase{u"_スィス", GOIROKU_OK, {156, 21}, 0},
        // Spellings the table lacks, respelled as the system dictionary
        // respells them, in katakana and hiragana: ヴ as ブ, ヂ ヅ as ジ ズ,
        // kw- and gw- as k- and g-.
        ConversionCase{u"ヴァイオリ'ン", GOIROKU_OK, {69, 11, 14, 45, 150}, 4},
        ConversionCase{u"ゔぃヴ", GOIROKU_OK, {70, 71}, 0},
        ConversionCase{u"ヂヅぢづヂャ", GOIROKU_OK, {121, 60, 121, 60, 122}, 0},
        ConversionCase{u"クァグァくぁ", GOIROKU_OK, {15, 54, 15}, 0},
        ConversionCase{u"ヰヱゐゑ", GOIROKU_OK, {11, 13, 11, 13}, 0},
        ConversionCase{u"コァ", GOIROKU_OK, {19, 10}, 0},
        // Half-width kana, lone small kana and voicing marks are refused.
        ConversionCase{u"ｷｬ", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        ConversionCase{u"ァ", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        ConversionCase{u"キァ", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        ConversionCase{u"カ\u309A", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        ConversionCase{u"か゜", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        ConversionCase{u"ア ", GOIROKU_ERR_READING_CHARACTER, {}, 0},
        // The accent is the number of morae in front of the last mark.
        ConversionCase{u"ハ'シ", GOIROKU_OK, {35, 87}, 1},
        ConversionCase{u"ハ\u2019シ", GOIROKU_OK, {35, 87}, 1},
        ConversionCase{u"'ハシ", GOIROKU_OK, {35, 87}, 0},
        ConversionCase{u"ハシ'", GOIROKU_OK, {35, 87}, 2},
        ConversionCase{u"ハ'シ'", GOIROKU_OK, {35, 87}, 2},
        ConversionCase{u"''", GOIROKU_OK, {}, 0},
        // Alternative spellings.
        ConversionCase{u"オおヲを", GOIROKU_OK, {14, 14, 14, 14}, 0},
        ConversionCase{u"ー\uFF0D", GOIROKU_OK, {152, 152}, 0},
        ConversionCase{u"ンッ", GOIROKU_OK, {150, 151}, 0},
        // At most 31 morae; marks do not count.
        ConversionCase{Repeat(u"ア", 31), GOIROKU_OK, std::vector<uint8_t>(31, 10), 0},
        ConversionCase{Repeat(u"ア'", 31), GOIROKU_OK, std::vector<uint8_t>(31, 10), 31},
        ConversionCase{Repeat(u"ア", 32), GOIROKU_ERR_READING_TOO_LONG, {}, 0},
        ConversionCase{Repeat(u"ア", 32) + u"x", GOIROKU_ERR_READING_TOO_LONG, {}, 0},
        ConversionCase{Repeat(u"ア", 31) + u"x", GOIROKU_ERR_READING_CHARACTER, {}, 0}));

// Code 152 belongs to both ー and U+FF0D, and code 1 to both marks; the earlier pair decides.
// Moving a further spelling ahead of the main ones would change the text given here.
TEST(ReadingTextOfTest, SpellsEachCodeByItsFirstPair) {
  EXPECT_EQ(ReadingTextOf(14), u"オ");
  EXPECT_EQ(ReadingTextOf(152), u"ー");
  EXPECT_EQ(ReadingTextOf(113), u"キ゜ャ");
  EXPECT_EQ(ReadingTextOf(169), u"_フィ");
  EXPECT_EQ(ReadingTextOf(1), u"'");
  // Codes the table lacks.
  for (uint8_t code : {0, 2, 9, 170, 255}) EXPECT_EQ(ReadingTextOf(code), u"ア");
}

}  // namespace
}  // namespace yomiran
