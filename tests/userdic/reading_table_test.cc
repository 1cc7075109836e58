#include "userdic/core/reading_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Goiroku.h"

namespace yomiran {
namespace {

struct Pair {
  std::u16string text;
  int code;
};

// The reading table written out: katakana in code order, hiragana in code
// order, then the further spellings.
const Pair kExpectedTable[] = {
    {u"ア", 10}, {u"イ", 11}, {u"ウ", 12}, {u"エ", 13}, {u"オ", 14}, {u"カ", 15},
    {u"キ", 16}, {u"ク", 17}, {u"ケ", 18}, {u"コ", 19}, {u"サ", 20}, {u"ス", 21},
    {u"スィ", 22}, {u"セ", 23}, {u"ソ", 24}, {u"タ", 25}, {u"テ", 26}, {u"ト", 27},
    {u"ティ", 28}, {u"トゥ", 29}, {u"ナ", 30}, {u"ニ", 31}, {u"ヌ", 32}, {u"ネ", 33},
    {u"ノ", 34}, {u"ハ", 35}, {u"ヒ", 36}, {u"ヘ", 37}, {u"ホ", 38}, {u"マ", 39},
    {u"ミ", 40}, {u"ム", 41}, {u"メ", 42}, {u"モ", 43}, {u"ラ", 44}, {u"リ", 45},
    {u"ル", 46}, {u"レ", 47}, {u"ロ", 48}, {u"カ゜", 49}, {u"キ゜", 50}, {u"ク゜", 51},
    {u"ケ゜", 52}, {u"コ゜", 53}, {u"ガ", 54}, {u"ギ", 55}, {u"グ", 56}, {u"ゲ", 57},
    {u"ゴ", 58}, {u"ザ", 59}, {u"ズ", 60}, {u"ズィ", 61}, {u"ゼ", 62}, {u"ゾ", 63},
    {u"ダ", 64}, {u"デ", 65}, {u"ド", 66}, {u"ディ", 67}, {u"ドゥ", 68}, {u"バ", 69},
    {u"ビ", 70}, {u"ブ", 71}, {u"ベ", 72}, {u"ボ", 73}, {u"パ", 74}, {u"ピ", 75},
    {u"プ", 76}, {u"ペ", 77}, {u"ポ", 78}, {u"ヤ", 79}, {u"ユ", 80}, {u"イェ", 81},
    {u"ヨ", 82}, {u"キャ", 83}, {u"キュ", 84}, {u"キェ", 85}, {u"キョ", 86}, {u"シ", 87},
    {u"シャ", 88}, {u"シュ", 89}, {u"シェ", 90}, {u"ショ", 91}, {u"チ", 92}, {u"チャ", 93},
    {u"チュ", 94}, {u"チェ", 95}, {u"チョ", 96}, {u"ニャ", 97}, {u"ニュ", 98}, {u"ニェ", 99},
    {u"ニョ", 100}, {u"ヒャ", 101}, {u"ヒュ", 102}, {u"ヒェ", 103}, {u"ヒョ", 104}, {u"ミャ", 105},
    {u"ミュ", 106}, {u"ミェ", 107}, {u"ミョ", 108}, {u"リャ", 109}, {u"リュ", 110}, {u"リェ", 111},
    {u"リョ", 112}, {u"キ゜ャ", 113}, {u"キ゜ュ", 114}, {u"キ゜ェ", 115}, {u"キ゜ョ", 116}, {u"ギャ", 117},
    {u"ギュ", 118}, {u"ギェ", 119}, {u"ギョ", 120}, {u"ジ", 121}, {u"ジャ", 122}, {u"ジュ", 123},
    {u"ジェ", 124}, {u"ジョ", 125}, {u"デュ", 126}, {u"ビャ", 127}, {u"ビュ", 128}, {u"ビェ", 129},
    {u"ビョ", 130}, {u"ピャ", 131}, {u"ピュ", 132}, {u"ピェ", 133}, {u"ピョ", 134}, {u"テュ", 135},
    {u"ワ", 136}, {u"ウィ", 137}, {u"ウェ", 138}, {u"ウォ", 139}, {u"ツ", 140}, {u"ツァ", 141},
    {u"ツィ", 142}, {u"ツェ", 143}, {u"ツォ", 144}, {u"フ", 145}, {u"ファ", 146}, {u"フィ", 147},
    {u"フェ", 148}, {u"フォ", 149}, {u"ン", 150}, {u"ッ", 151}, {u"ー", 152}, {u"_キ", 153},
    {u"_ク", 154}, {u"_ス", 155}, {u"_スィ", 156}, {u"_ティ", 157}, {u"_トゥ", 158}, {u"_ヒ", 159},
    {u"_フ", 160}, {u"_ピ", 161}, {u"_プ", 162}, {u"_シ", 163}, {u"_シュ", 164}, {u"_チ", 165},
    {u"_チュ", 166}, {u"_ツ", 167}, {u"_ツィ", 168}, {u"_フィ", 169},
    {u"あ", 10}, {u"い", 11}, {u"う", 12}, {u"え", 13}, {u"お", 14}, {u"か", 15},
    {u"き", 16}, {u"く", 17}, {u"け", 18}, {u"こ", 19}, {u"さ", 20}, {u"す", 21},
    {u"すぃ", 22}, {u"せ", 23}, {u"そ", 24}, {u"た", 25}, {u"て", 26}, {u"と", 27},
    {u"てぃ", 28}, {u"とぅ", 29}, {u"な", 30}, {u"に", 31}, {u"ぬ", 32}, {u"ね", 33},
    {u"の", 34}, {u"は", 35}, {u"ひ", 36}, {u"へ", 37}, {u"ほ", 38}, {u"ま", 39},
    {u"み", 40}, {u"む", 41}, {u"め", 42}, {u"も", 43}, {u"ら", 44}, {u"り", 45},
    {u"る", 46}, {u"れ", 47}, {u"ろ", 48}, {u"が", 54}, {u"ぎ", 55}, {u"ぐ", 56},
    {u"げ", 57}, {u"ご", 58}, {u"ざ", 59}, {u"ず", 60}, {u"ずぃ", 61}, {u"ぜ", 62},
    {u"ぞ", 63}, {u"だ", 64}, {u"で", 65}, {u"ど", 66}, {u"でぃ", 67}, {u"どぅ", 68},
    {u"ば", 69}, {u"び", 70}, {u"ぶ", 71}, {u"べ", 72}, {u"ぼ", 73}, {u"ぱ", 74},
    {u"ぴ", 75}, {u"ぷ", 76}, {u"ぺ", 77}, {u"ぽ", 78}, {u"や", 79}, {u"ゆ", 80},
    {u"いぇ", 81}, {u"よ", 82}, {u"きゃ", 83}, {u"きゅ", 84}, {u"きぇ", 85}, {u"きょ", 86},
    {u"し", 87}, {u"しゃ", 88}, {u"しゅ", 89}, {u"しぇ", 90}, {u"しょ", 91}, {u"ち", 92},
    {u"ちゃ", 93}, {u"ちゅ", 94}, {u"ちぇ", 95}, {u"ちょ", 96}, {u"にゃ", 97}, {u"にゅ", 98},
    {u"にぇ", 99}, {u"にょ", 100}, {u"ひゃ", 101}, {u"ひゅ", 102}, {u"ひぇ", 103}, {u"ひょ", 104},
    {u"みゃ", 105}, {u"みゅ", 106}, {u"みぇ", 107}, {u"みょ", 108}, {u"りゃ", 109}, {u"りゅ", 110},
    {u"りぇ", 111}, {u"りょ", 112}, {u"ぎゃ", 117}, {u"ぎゅ", 118}, {u"ぎぇ", 119}, {u"ぎょ", 120},
    {u"じ", 121}, {u"じゃ", 122}, {u"じゅ", 123}, {u"じぇ", 124}, {u"じょ", 125}, {u"でゅ", 126},
    {u"びゃ", 127}, {u"びゅ", 128}, {u"びぇ", 129}, {u"びょ", 130}, {u"ぴゃ", 131}, {u"ぴゅ", 132},
    {u"ぴぇ", 133}, {u"ぴょ", 134}, {u"てゅ", 135}, {u"わ", 136}, {u"うぃ", 137}, {u"うぇ", 138},
    {u"うぉ", 139}, {u"つ", 140}, {u"つぁ", 141}, {u"つぃ", 142}, {u"つぇ", 143}, {u"つぉ", 144},
    {u"ふ", 145}, {u"ふぁ", 146}, {u"ふぃ", 147}, {u"ふぇ", 148}, {u"ふぉ", 149}, {u"ん", 150},
    {u"っ", 151},
    {u"ヲ", 14}, {u"を", 14}, {u"\uFF0D", 152}, {u"'", 1}, {u"\u2019", 1},
};

TEST(ReadingTableTest, HoldsThe298PairsInTableOrder) {
  const std::vector<ReadingPair>& table = ReadingTable();
  ASSERT_EQ(table.size(), 298u);
  ASSERT_EQ(std::size(kExpectedTable), 298u);
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].text, kExpectedTable[i].text) << "pair " << i;
    EXPECT_EQ(table[i].code, kExpectedTable[i].code) << "pair " << i;
  }
}

struct ConversionCase {
  std::u16string reading;
  int result;
  std::vector<uint8_t> codes;
  int accent;
};

class ConvertReadingTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertReadingTest, GivesCodesAndAccent) {
  const ConversionCase& c = GetParam();
  MoraReading reading;
  ASSERT_EQ(ConvertReading(c.reading, &reading), c.result);
  if (c.result != GOIROKU_OK) return;
  EXPECT_EQ(std::vector<uint8_t>(reading.codes.begin(),
                                 reading.codes.begin() + reading.count),
            c.codes);
  EXPECT_EQ(reading.accent, c.accent);
}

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
