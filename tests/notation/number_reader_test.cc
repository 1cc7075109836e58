#include "notation/number_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace yomiran {
namespace {

// One tag and how it is spoken, worked out by hand: the kana and the mora
// that carries the nucleus (0 flat).
struct ReadingCase {
  const char* name;
  bool counted;
  const char16_t* value;
  const char16_t* counter;
  const char16_t* kana;
  int accent;
  const char16_t* counterWord = u"";  // as the converter gives it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadingCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

// Passed to the instantiations as name generator, so a failing row is reported by its name and not
// by its index.
std::string NameOf(const ::testing::TestParamInfo<ReadingCase>& info) {
  return info.param.name;
}

class NumberReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(NumberReadingTest, SpeaksTheTag) {
  const ReadingCase& c = GetParam();
  NumberTag tag;
  tag.counted = c.counted;
  tag.value = c.value;
  tag.counter = c.counter;
  tag.counterWord = c.counterWord;
  SpokenNumber spoken;
  ASSERT_TRUE(ReadNumber(tag, &spoken));
  EXPECT_EQ(spoken.kana, c.kana);
  EXPECT_EQ(spoken.accent, c.accent);
}

// Numerals alone: the groups, the sound changes inside them and the
// nucleus of the last part.
INSTANTIATE_TEST_SUITE_P(Numerals, NumberReadingTest, ::testing::Values(
    ReadingCase{"Zero", true, u"0", u"", u"ゼロ", 1},
    ReadingCase{"Three", true, u"3", u"", u"サン", 1},
    ReadingCase{"Ten", true, u"10", u"", u"ジュー", 1},
    ReadingCase{"TwentyFour", true, u"24", u"", u"ニジューヨン", 4},
    ReadingCase{"Hundred", true, u"100", u"", u"ヒャク", 2},
    ReadingCase{"ThreeHundred", true, u"300", u"", u"サンビャク", 3},
    ReadingCase{"SixHundred", true, u"600", u"", u"ロッピャク", 3},
    ReadingCase{"EightHundred", true, u"800", u"", u"ハッピャク", 3},
    ReadingCase{"ThreeThousand", true, u"3000", u"", u"サンゼン", 3},
    ReadingCase{"EightThousand", true, u"8000", u"", u"ハッセン", 3},
    ReadingCase{"AllPlaces", true, u"1473", u"", u"センヨンヒャクナナジューサン", 11},
    ReadingCase{"TenThousand", true, u"10000", u"", u"イチマン", 3},
    ReadingCase{"TenMillion", true, u"10000000", u"", u"センマン", 3},
    ReadingCase{"GroupsSkipZeros", true, u"100020003", u"", u"イチオクニマンサン", 8},
    ReadingCase{"TwoBillion", true, u"2000000000", u"", u"ニジューオク", 4},
    ReadingCase{"OneTrillion", true, u"1000000000000", u"", u"イッチョー", 3},
    ReadingCase{"EightTrillion", true, u"8000000000000", u"", u"ハッチョー", 3},
    ReadingCase{"TenTrillion", true, u"10000000000000", u"", u"ジュッチョー", 3},
    ReadingCase{"SixteenDigits", true, u"9999999999999999", u"",
                u"キューセンキューヒャクキュージューキューチョー"
                u"キューセンキューヒャクキュージューキューオク"
                u"キューセンキューヒャクキュージューキューマン"
                u"キューセンキューヒャクキュージューキュー", 61},
    ReadingCase{"Decimal", true, u"3.14", u"", u"サンテンイチヨン", 7},
    ReadingCase{"ZeroPointFive", true, u"0.5", u"", u"レーテンゴ", 5},
    ReadingCase{"DecimalWithGroups", true, u"20.05", u"", u"ニジュッテンゼロゴ", 8},
    // テン makes a geminate of 1, 8 and the tens before it, as a counter
    // of its onset does; 6 and the hundreds keep their form.
    ReadingCase{"OnePointFive", true, u"1.5", u"", u"イッテンゴ", 5},
    ReadingCase{"EightPointTwo", true, u"8.2", u"", u"ハッテンニ", 5},
    ReadingCase{"SixPointFive", true, u"6.5", u"", u"ロクテンゴ", 5},
    ReadingCase{"HundredPointFive", true, u"100.5", u"", u"ヒャクテンゴ", 5},
    // Values no quantity has: a point again between further digits, a
    // point at the end unread, one at the start after zero, more than 16
    // digits and a digit string with a point read digit by digit.
    ReadingCase{"TwoPoints", true, u"1.2.3", u"", u"イッテンニテンサン", 8},
    ReadingCase{"LeadingPoint", true, u".5", u"", u"レーテンゴ", 5},
    ReadingCase{"TrailingPoint", true, u"5.", u"", u"ゴ", 1},
    ReadingCase{"SeventeenDigits", true, u"10000000000000000", u"",
                u"イチゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロ", 33},
    ReadingCase{"DigitStringWithPoint", false, u"3.1", u"", u"サンテンイチ", 6},
    ReadingCase{"SpelledValueWithPoint", true, u"05.1", u"", u"ゼロゴーテンイチ", 8},
    ReadingCase{"LeadingZeroIsSpelled", true, u"05", u"", u"ゼロゴー", 3}),
    NameOf);

// Digit strings: one digit after the other, ニー and ゴー lengthened.
INSTANTIATE_TEST_SUITE_P(DigitStrings, NumberReadingTest, ::testing::Values(
    ReadingCase{"PhoneNumber", false, u"0312", u"", u"ゼロサンイチニー", 7},
    ReadingCase{"TwoAndFive", false, u"25", u"", u"ニーゴー", 3},
    ReadingCase{"LongerThanANumeral", false, u"12345678901234567890", u"",
                u"イチニーサンヨンゴーロクナナハチキューゼロ"
                u"イチニーサンヨンゴーロクナナハチキューゼロ", 39}),
    NameOf);

// Counters: the sound changes between numeral and counter, and the accent
// of each class.
INSTANTIATE_TEST_SUITE_P(Counters, NumberReadingTest, ::testing::Values(
    // numeral class: the numeral's nucleus, moved off a geminate
    ReadingCase{"OneHon", true, u"1", u"ホ'ン", u"イッポン", 1},
    // one reading, two counters: 階 voiced after ン, 回 and an unknown word not
    ReadingCase{"ThreeFloors", true, u"3", u"カ'イ", u"サンガイ", 0, u"階"},
    ReadingCase{"ThousandFloors", true, u"1000", u"カ'イ", u"センガイ", 0, u"階"},
    ReadingCase{"FourFloors", true, u"4", u"カ'イ", u"ヨンカイ", 0, u"階"},
    ReadingCase{"OneFloor", true, u"1", u"カ'イ", u"イッカイ", 0, u"階"},
    ReadingCase{"ThreeTimes", true, u"3", u"カ'イ", u"サンカイ", 0, u"回"},
    ReadingCase{"ThreeHon", true, u"3", u"ホ'ン", u"サンボン", 1},
    ReadingCase{"FourHon", true, u"4", u"ホ'ン", u"ヨンホン", 1},
    ReadingCase{"ThousandHon", true, u"1000", u"ホン", u"センボン", 1},
    ReadingCase{"SixHai", true, u"6", u"ハ'イ", u"ロッパイ", 1},
    ReadingCase{"TenFun", true, u"10", u"フ'ン", u"ジュップン", 1},
    ReadingCase{"ThreeFun", true, u"3", u"フ'ン", u"サンプン", 1},
    ReadingCase{"FourFun", true, u"4", u"フ'ン", u"ヨンプン", 1},
    ReadingCase{"ThreeFuku", true, u"3", u"フ'ク", u"サンプク", 1},
    ReadingCase{"OneKo", true, u"1", u"コ", u"イッコ", 1},
    ReadingCase{"EightSatsu", true, u"8", u"サツ", u"ハッサツ", 1},
    ReadingCase{"SixSatsu", true, u"6", u"サツ", u"ロクサツ", 2},
    ReadingCase{"HundredKiro", true, u"100", u"キ'ロ", u"ヒャッキロ", 1},
    ReadingCase{"HundredDollars", true, u"100", u"ド'ル", u"ヒャクドル", 2},
    ReadingCase{"OneHatsu", true, u"1", u"ハ'ツ", u"イッパツ", 1},
    ReadingCase{"ThreeSoku", true, u"3", u"ソク", u"サンゾク", 1},
    // 軒 voiced after ン, 件 and a bare ケン not; 敗 half-voiced, 杯 voiced
    ReadingCase{"ThreeHouses", true, u"3", u"ケ'ン", u"サンゲン", 1, u"軒"},
    ReadingCase{"ThousandHouses", true, u"1000", u"ケ'ン", u"センゲン", 1, u"軒"},
    ReadingCase{"ThreeCases", true, u"3", u"ケ'ン", u"サンケン", 1, u"件"},
    ReadingCase{"ThreeKen", true, u"3", u"ケ'ン", u"サンケン", 1},
    ReadingCase{"ThreeDefeats", true, u"3", u"ハイ", u"サンパイ", 1, u"敗"},
    ReadingCase{"ThreeCups", true, u"3", u"ハイ", u"サンバイ", 1, u"杯"},
    ReadingCase{"ThreeSteps", true, u"3", u"ホ", u"サンポ", 1},
    ReadingCase{"OneStep", true, u"1", u"ホ", u"イッポ", 1},
    ReadingCase{"FourHin", true, u"4", u"ヒン", u"ヨンピン", 1},
    ReadingCase{"ThreeHyou", true, u"3", u"ヒョー", u"サンビョー", 1},
    ReadingCase{"FourHyou", true, u"4", u"ヒョー", u"ヨンヒョー", 1},
    ReadingCase{"TwoWari", true, u"2", u"ワリ", u"ニワリ", 1},
    ReadingCase{"FortySai", true, u"40", u"サ'イ", u"ヨンジュッサイ", 3},
    ReadingCase{"FourJi", true, u"4", u"ジ'", u"ヨジ", 1},
    ReadingCase{"SevenJi", true, u"7", u"ジ'", u"シチジ", 2},
    ReadingCase{"NineJi", true, u"9", u"ジ'", u"クジ", 1},
    ReadingCase{"TwelveJi", true, u"12", u"ジ'", u"ジューニジ", 3},
    ReadingCase{"FourNen", true, u"4", u"ネ'ン", u"ヨネン", 1},
    ReadingCase{"YearOfFourDigits", true, u"2061", u"ネ'ン", u"ニセンロクジューイチネン", 9},
    ReadingCase{"FourGatsu", true, u"4", u"ガツ", u"シガツ", 1},
    ReadingCase{"NineGatsu", true, u"9", u"ガツ", u"クガツ", 1},
    // the forms before a counter hold for the counters made from it, by whole morae
    ReadingCase{"FourYearsLong", true, u"4", u"ネンカン", u"ヨネンカン", 0},
    ReadingCase{"FourthYearPupil", true, u"4", u"ネンセー", u"ヨネンセー", 0},
    ReadingCase{"FourPortions", true, u"4", u"ニンマエ", u"ヨニンマエ", 0},
    ReadingCase{"NineHours", true, u"9", u"ジ'カン", u"クジカン", 2},
    ReadingCase{"FourTablets", true, u"4", u"ジョー", u"ヨンジョー", 1},
    // zero on the clock and the thermometer, but not as a count
    ReadingCase{"ZeroOClock", true, u"0", u"ジ'", u"レージ", 1},
    ReadingCase{"ZeroDegrees", true, u"0", u"ド", u"レード", 0},
    ReadingCase{"ZeroYen", true, u"0", u"エ'ン", u"ゼロエン", 0},
    ReadingCase{"ZeroHours", true, u"0", u"ジカン", u"ゼロジカン", 3},
    ReadingCase{"TenOClock", true, u"10", u"ジ'", u"ジュージ", 1},
    ReadingCase{"OneTen", true, u"1", u"てん", u"イッテン", 1},
    // flat class, unless the numeral ends in a group unit
    ReadingCase{"OneKai", true, u"1", u"カ'イ", u"イッカイ", 0},
    ReadingCase{"ThreeKai", true, u"3", u"カ'イ", u"サンカイ", 0},
    ReadingCase{"FourEn", true, u"4", u"エ'ン", u"ヨエン", 0},
    ReadingCase{"FiveThousandEn", true, u"5000", u"エ'ン", u"ゴセンエン", 0},
    ReadingCase{"TwoBillionEn", true, u"2000000000", u"エ'ン", u"ニジューオクエン", 4},
    // head class: the counter's first mora
    ReadingCase{"FourNin", true, u"4", u"にん", u"ヨニン", 2},
    ReadingCase{"FiveNin", true, u"5", u"にん", u"ゴニン", 2},
    ReadingCase{"OneWeek", true, u"1", u"シューカン", u"イッシューカン", 3},
    ReadingCase{"TwentyFourHours", true, u"24", u"ジカン", u"ニジューヨジカン", 5},
    // own class: the counter's nucleus
    ReadingCase{"ThreeMonths", true, u"3", u"カ'ゲツ", u"サンカゲツ", 3},
    ReadingCase{"SixMonths", true, u"6", u"カ'ゲツ", u"ロッカゲツ", 3},
    ReadingCase{"TenPercent", true, u"10", u"パーセ'ント", u"ジュッパーセント", 5},
    ReadingCase{"TwentiethCentury", true, u"20", u"セ'ーキ", u"ニジュッセーキ", 4},
    ReadingCase{"EightFeet", true, u"8", u"フィ'ート", u"ハチフィート", 3},
    ReadingCase{"OnePound", true, u"1", u"ポ'ンド", u"イチポンド", 3},
    ReadingCase{"TenPages", true, u"10", u"ペ'ージ", u"ジュッページ", 3},
    ReadingCase{"FiftyMetres", true, u"50", u"メートル", u"ゴジューメートル", 4},
    ReadingCase{"OneLitre", true, u"1", u"リットル", u"イチリットル", 3},
    // counters the tables do not name
    ReadingCase{"UnnamedLongAccented", true, u"1", u"グ'ラム", u"イチグラム", 3},
    ReadingCase{"UnnamedShortAccented", true, u"2", u"ト'ン", u"ニトン", 1},
    ReadingCase{"UnnamedFlat", true, u"3", u"バンメ", u"サンバンメ", 0},
    ReadingCase{"TenAsADenominator", true, u"10", u"ブン", u"ジューブン", 0},
    ReadingCase{"NasalG", true, u"1", u"キロク゜'ラム", u"イッキロク゜ラム", 5},
    ReadingCase{"DecimalWithCounter", true, u"1.5", u"キ'ロ", u"イッテンゴキロ", 5},
    ReadingCase{"SeventeenDigitsWithCounter", true, u"12345678901234567", u"エ'ン",
                u"イチニーサンヨンゴーロクナナハチキューゼロイチニーサンヨンゴーロクナナエン", 0},
    // The native day numbers of 日間; 一日間 keeps the count of 一日.
    ReadingCase{"TwoDays", true, u"2", u"ニチ'カン", u"フツカカン", 4},
    ReadingCase{"TenDays", true, u"10", u"ニチ'カン", u"トオカカン", 4},
    ReadingCase{"TwentyDays", true, u"20", u"ニチ'カン", u"ハツカカン", 4},
    ReadingCase{"ElevenDays", true, u"11", u"ニチ'カン", u"ジューイチニチカン", 5}),
    NameOf);

// Values of 日, 人, 組, 晩 and 歳 with readings of their own, and the ones that
// are read regularly beside them.
INSTANTIATE_TEST_SUITE_P(OwnReadings, NumberReadingTest, ::testing::Values(
    ReadingCase{"OneDay", true, u"1", u"にち", u"イチニチ", 4},
    ReadingCase{"SecondDay", true, u"2", u"にち", u"フツカ", 0},
    ReadingCase{"ThirdDay", true, u"3", u"にち", u"ミッカ", 0},
    ReadingCase{"FourthDay", true, u"4", u"にち", u"ヨッカ", 0},
    ReadingCase{"FifthDay", true, u"5", u"にち", u"イツカ", 0},
    ReadingCase{"SixthDay", true, u"6", u"にち", u"ムイカ", 0},
    ReadingCase{"SeventhDay", true, u"7", u"にち", u"ナノカ", 0},
    ReadingCase{"EighthDay", true, u"8", u"にち", u"ヨーカ", 0},
    ReadingCase{"NinthDay", true, u"9", u"にち", u"ココノカ", 0},
    ReadingCase{"TenthDay", true, u"10", u"にち", u"トオカ", 0},
    ReadingCase{"FourteenthDay", true, u"14", u"にち", u"ジューヨッカ", 0},
    ReadingCase{"FifteenthDay", true, u"15", u"にち", u"ジューゴニチ", 3},
    ReadingCase{"SeventeenthDay", true, u"17", u"にち", u"ジューシチニチ", 4},
    ReadingCase{"TwentiethDay", true, u"20", u"にち", u"ハツカ", 0},
    ReadingCase{"TwentyFourthDay", true, u"24", u"にち", u"ニジューヨッカ", 0},
    ReadingCase{"ThirtiethDay", true, u"30", u"にち", u"サンジューニチ", 3},
    ReadingCase{"OnePerson", true, u"1", u"にん", u"ヒトリ", 2},
    ReadingCase{"TwoPeople", true, u"2", u"にん", u"フタリ", 3},
    ReadingCase{"ThreePeople", true, u"3", u"にん", u"サンニン", 0},
    ReadingCase{"TwentyOnePeople", true, u"21", u"にん", u"ニジューイチニン", 6},
    ReadingCase{"OnePair", true, u"1", u"クミ'", u"ヒトクミ", 2},
    ReadingCase{"OneNight", true, u"1", u"バン", u"ヒトバン", 2},
    ReadingCase{"NumberOne", true, u"1", u"バ'ン", u"イチバン", 2},
    ReadingCase{"TwentyYearsOld", true, u"20", u"サ'イ", u"ハタチ", 1},
    ReadingCase{"TwentyOneYearsOld", true, u"21", u"サ'イ", u"ニジューイッサイ", 4}),
    NameOf);

// A tag that must be refused. It has no expected output, as the tests look at the return value
// alone.
struct RejectedCase {
  const char* name;
  bool counted;
  const char16_t* value;
  const char16_t* counter;
};

// A separate overload, needed because the two row types are unrelated.
void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectedTagTest : public ::testing::TestWithParam<RejectedCase> {};

// Expects false for the whole tag. What ReadNumber leaves in the output after a refusal is not
// checked, so callers should not rely on it.
TEST_P(RejectedTagTest, IsNotSpoken) {
  const RejectedCase& c = GetParam();
  NumberTag tag;
  tag.counted = c.counted;
  tag.value = c.value;
  tag.counter = c.counter;
  SpokenNumber spoken;
  EXPECT_FALSE(ReadNumber(tag, &spoken));
}

INSTANTIATE_TEST_SUITE_P(Values, RejectedTagTest, ::testing::Values(
    RejectedCase{"EmptyValue", true, u"", u""},
    RejectedCase{"Letter", true, u"1a", u""},
    RejectedCase{"FullwidthDigit", true, u"１", u""},
    RejectedCase{"OnlyAPoint", true, u".", u""},
    RejectedCase{"OnlyPoints", false, u"..", u""},
    RejectedCase{"EmptyDigitString", false, u"", u""}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return info.param.name; });

// Here the value is a plain 1, so the counter causes the refusal. ホ'ン is accepted, but a second
// mark, or a mark with no kana before it, is not. The nasal mark is accepted after ク in キロク゜'ラム
// and refused after サ. Hiragana is not accepted in general: にち, にん and てん are spoken, ほん is
// refused. In the last row ホン is a valid counter, but a digit string takes none.
INSTANTIATE_TEST_SUITE_P(Counters, RejectedTagTest, ::testing::Values(
    RejectedCase{"TwoMarks", true, u"1", u"ホ'ン'"},
    RejectedCase{"MarkFirst", true, u"1", u"'ホン"},
    RejectedCase{"OnlyAMark", true, u"1", u"'"},
    RejectedCase{"SmallKanaFirst", true, u"1", u"ャン"},
    RejectedCase{"NasalMarkFirst", true, u"1", u"゜ン"},
    RejectedCase{"NasalMarkAfterAnotherRow", true, u"1", u"サ゜ン"},
    RejectedCase{"OtherHiragana", true, u"1", u"ほん"},
    RejectedCase{"Latin", true, u"1", u"cm"},
    RejectedCase{"CounterOnADigitString", false, u"1", u"ホン"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace yomiran
