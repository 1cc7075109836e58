// Numbers and Latin-letter words through the exported conversion, on a
// dictionary that splits every number into one word per character.
#include <gtest/gtest.h>

#include <string>

#include "Yomiran.h"
#include "tests/support/converter_over_image.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::ConverterOverImage;
using testing::TestDictionary;
using testing::Token;

// These ids are local to this dictionary and mean nothing until Dictionary() maps them to a class
// with PosClass, so a new id needs an entry there too.
constexpr uint16_t kNounId = 1;
constexpr uint16_t kNumberId = 2;
constexpr uint16_t kCounterId = 3;
constexpr uint16_t kParticleId = 4;
constexpr uint16_t kPeriodId = 5;
constexpr uint16_t kOpeningBracketId = 6;
constexpr uint16_t kClosingBracketId = 7;

// The mode ends at the first zero byte: 枚 with M, A, 0 must come out with the mode MA.
TokenFields CounterWithMode(std::vector<uint8_t> codes, uint8_t accent,
                            std::array<uint8_t, 3> mode) {
  TokenFields token = Token(kCounterId, 0, std::move(codes), accent);
  token.hasModeBytes = true;
  token.modeBytes = mode;
  return token;
}

// A case that uses a new character needs a word for it here. Latin words are the exception, as the
// entry for unknown words covers them.
std::string Dictionary() {
  TestDictionary dictionary;
  dictionary.PosClass(kNounId, 38)
      .PosClass(kNumberId, 48)
      .PosClass(kCounterId, 53)
      .PosClass(kParticleId, 13)
      .PosClass(kPeriodId, 7)
      .PosClass(kOpeningBracketId, 5)
      .PosClass(kClosingBracketId, 6);
  // The cases type half-width digits, commas and points, but only full-width ones are listed, so
  // they pass only if the text is widened before lookup. The comma and the point are number words
  // like the digits; in another class they would cut 1,000 and 3.14 apart.
  const struct {
    const char16_t* surface;
    std::vector<uint8_t> codes;
  } numbers[] = {
      {u"０", {62, 48}},  {u"１", {11, 92}},   {u"２", {31}},      {u"３", {20, 150}},
      {u"４", {82, 150}}, {u"５", {58}},       {u"６", {48, 17}},  {u"７", {30, 30}},
      {u"８", {35, 92}},  {u"９", {84, 152}},  {u"一", {11, 92}},  {u"二", {31}},
      {u"三", {20, 150}}, {u"四", {82, 150}},  {u"五", {58}},      {u"十", {123, 152}},
      {u"百", {78, 17}},  {u"千", {23, 150}},  {u"万", {39, 150}}, {u"億", {14, 17}},
      {u"兆", {96, 152}}, {u"，", {6}},        {u"．", {26, 150}},
  };
  for (const auto& number : numbers)
    dictionary.Word(number.surface, Token(kNumberId, 0, number.codes));
  // 本 and 個 carry accent 1, the others listed here are flat. 個 has a single mora, so its accent
  // falls on the last mora of the number, which the two accent cases below depend on.
  dictionary.Word(u"人", Token(kCounterId, 0, {31, 150}))
      .Word(u"日", Token(kCounterId, 0, {31, 92}))
      .Word(u"匹", Token(kCounterId, 0, {36, 16}))
      .Word(u"本", Token(kCounterId, 0, {38, 150}, 1))
      .Word(u"個", Token(kCounterId, 0, {19}, 1))
      .Word(u"枚", CounterWithMode({39, 11}, 0, {'M', 'A', 0}))
      .Word(u"犬", Token(kNounId, 0, {11, 32}))
      .Word(u"京", Token(kNounId, 0, {16, 152}))
      .Word(u"の", Token(kParticleId, 0, {34}))
      .Word(u"。", Token(kPeriodId, 0, {8}))
      .Word(u"（", Token(kOpeningBracketId, 0, {}))
      .Word(u"）", Token(kClosingBracketId, 0, {}))
      // Words in Latin letters have no reading of their own.
      .Unknown(0x010, Token(kNounId, 0));
  return dictionary.Build();
}

// The output is compared whole. The number cases end in 。 even where the input has none, whereas a
// lone Latin word such as book comes out without it.
struct ConversionCase {
  const char* name;
  const char* input;
  const char* output;
};

// Dictionary is handed over as a template argument, and the base supplies the handle_ that the
// test converts with.
class NumberLatinConversionTest
    : public ConverterOverImage<::testing::TestWithParam<ConversionCase>, Dictionary> {};

TEST_P(NumberLatinConversionTest, Converts) {
  const ConversionCase& c = GetParam();
  char out[512];
  // Fatal on failure, since out is not initialised and a comparison would read whatever the stack
  // held. sizeof gives the full 512 because out is an array, not a pointer.
  ASSERT_EQ(Yomiran_Convert_utf8(handle_, c.input, out, sizeof out), 0);
  EXPECT_STREQ(out, c.output);
}

// These repeat many of the cases on hand-made records, now with readings from a dictionary, so
// leftover words show real morae: in 3.5万 the tag ends at 3.5 and 万 is read マン, and the lone 5
// before 犬 is read ゴ.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberLatinConversionTest,
    ::testing::Values(
        ConversionCase{"FiveDigits", "12345", "<NUMK VAL=\"12345\">。"},
        ConversionCase{"FiveDigitsAfterAZero", "01234", "<NUM VAL=\"01234\">。"},
        ConversionCase{"FourDigits", "1234。", "<NUMK VAL=\"1234\">。"},
        ConversionCase{"KanjiUnits", "二千三百万", "<NUMK VAL=\"23000000\">。"},
        ConversionCase{"UnitWithoutDigit", "二千五百", "<NUMK VAL=\"2500\">。"},
        ConversionCase{"Comma", "1,000", "<NUMK VAL=\"1000\">。"},
        ConversionCase{"Point", "3.14", "<NUMK VAL=\"3.14\">。"},
        ConversionCase{"KanjiPoint", "三.一四", "<NUMK VAL=\"3.14\">。"},
        ConversionCase{"PointAfterUnits", "二十.五", "<NUMK VAL=\"20.5\">。"},
        ConversionCase{"UnitAfterAPoint", "3.5万", "<NUMK VAL=\"3.5\">マン。"},
        ConversionCase{"UnitsOutOfOrder", "二千三百四千",
                       "<NUMK VAL=\"2300\"><NUMK VAL=\"4000\">。"},
        ConversionCase{"CounterWithoutAccent", "5人", "<NUMK VAL=\"5\" COUNTER=\"にん\">。"},
        ConversionCase{"DevoicedCounter", "10日", "<NUMK VAL=\"10\" COUNTER=\"にち\">。"},
        ConversionCase{"DevoicedCounterMorae", "2匹", "<NUMK VAL=\"2\" COUNTER=\"ヒキ\">。"},
        ConversionCase{"CounterWithAccent", "5本", "<NUMK VAL=\"5\" COUNTER=\"ホ'ン\">。"},
        ConversionCase{"ModeBytes", "3枚",
                       "<NUMK VAL=\"3\" COUNTER=\"マイ\" MODE=\"MA\">。"},
        // The phrase accent falls on the number's last mora: the tag carries
        // the mark when the phrase goes on, and not when it ends there.
        ConversionCase{"AccentInsideThePhrase", "5個の犬",
                       "<NUMK VAL=\"5\" COUNTER=\"コ'\">'ノ/イヌ。"},
        ConversionCase{"AccentAtThePhraseEnd", "5個", "<NUMK VAL=\"5\" COUNTER=\"コ'\">。"},
        ConversionCase{"LoneDigit", "5犬", "ゴイヌ。"},
        ConversionCase{"LargestValue", "9999兆9999億9999万9999",
                       "<NUMK VAL=\"9999999999999999\">。"},
        // A bracket the analysis drops still parts two numbers.
        ConversionCase{"NumbersPartedByABracket", "12(34)",
                       "<NUMK VAL=\"12\"><NUMK VAL=\"34\">。"},
        // Written again as １京: every tag stays below 10^16.
        ConversionCase{"ValueOf10To16", "10000兆", "<NUMK VAL=\"1\" COUNTER=\"ケ'イ\">。"}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

// Length decides the accent. コムプター has five morae and gets the mark behind the third; ブーク with
// three and アップル with four get none.
INSTANTIATE_TEST_SUITE_P(
    LatinWords, NumberLatinConversionTest,
    ::testing::Values(
        ConversionCase{"FourLetters", "book", "ブーク"},
        ConversionCase{"FiveMoraeTakeTheAccent", "computer", "コムプ'ター"},
        ConversionCase{"BeforeANumber", "APPLE5個", "アップル/<NUMK VAL=\"5\" COUNTER=\"コ'\">。"}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace yomiran
