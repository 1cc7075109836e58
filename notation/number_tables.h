// The tables the number reader speaks from: the numerals' parts, the sound
// changes between a numeral and what follows it, and the counters' classes
// and readings of their own.
#ifndef YOMIRAN_NOTATION_NUMBER_TABLES_H_
#define YOMIRAN_NOTATION_NUMBER_TABLES_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace yomiran {

// A reading with its nucleus: 1-based mora, 0 when flat.
struct AccentedKana {
  std::u16string_view kana;
  int accent;
};

// The parts a numeral is made of; the last part decides the sound changes
// before a counter or a group unit.
enum class NumeralPart : uint8_t { kOnes, kTens, kHundreds, kThousands, kGroupUnit };

// Indexed by digit 1-9 (index 0 unused): the ones, the tens, the hundreds
// and the thousands of a group, with the sound changes inside them
// (サンビャク, ロッピャク, ハッピャク, サンゼン, ハッセン).
extern const std::array<AccentedKana, 10> kOnesReadings;
extern const std::array<AccentedKana, 10> kTensReadings;
extern const std::array<AccentedKana, 10> kHundredsReadings;
extern const std::array<AccentedKana, 10> kThousandsReadings;

// 万, 億 and 兆, indexed by group 1-3 (index 0 unused).
extern const std::array<AccentedKana, 4> kGroupUnitReadings;

// Zero as a value, zero before a point, and the point.
extern const AccentedKana kZeroReading;
extern const AccentedKana kZeroBeforePoint;
extern const AccentedKana kPointReading;

// Indexed by digit 0-9: a digit of a digit string (ニー, ゴー) and a digit
// after a point.
extern const std::array<AccentedKana, 10> kSpelledDigits;
extern const std::array<AccentedKana, 10> kDecimalDigits;

// The onset of what follows a numeral, as the sound changes see it.
enum Onset : uint8_t {
  kOnsetOther = 0,
  kOnsetK = 1 << 0,  // カ キ ク ケ コ
  kOnsetS = 1 << 1,  // サ シ ス セ ソ
  kOnsetT = 1 << 2,  // タ チ ツ テ ト
  kOnsetH = 1 << 3,  // ハ ヒ フ ヘ ホ
  kOnsetP = 1 << 4,  // パ ピ プ ペ ポ
};

// A kana with the onsets it begins, and its voiced and half-voiced forms
// (empty when it has none).
struct OnsetKana {
  char16_t kana;
  Onset onset;
  char16_t voiced;
  char16_t halfVoiced;
};
extern const std::array<OnsetKana, 25> kOnsetKana;

// A numeral part that ends in a geminate before some onsets: the end of
// its reading, tail, becomes geminated (イチ -> イッ before イッポン).
// digit 0 stands for any digit of that part.
struct GeminationRule {
  NumeralPart part;
  int digit;
  uint8_t onsets;  // Onset bits
  std::u16string_view tail;
  std::u16string_view geminated;
};
extern const std::array<GeminationRule, 5> kGeminations;

// How a counter with the onset H, K or S changes after a numeral ending
// in ン (the ones 3 and 4, a thousand, 万).
enum class AfterNasal : uint8_t {
  kKeep,        // ヨンカイ, サンカイ
  kVoice,       // voiced after サン, セン and マン, kept after ヨン: サンボン, ヨンホン
  kHalfVoice,   // half-voiced after any ン: サンプン, ヨンプン
};

// The accent classes of counters; see number_reader.h.
enum class CounterAccent : uint8_t { kNumeral, kFlat, kHead, kOwn };

// Which numeral parts geminate before a counter: all that kGeminations
// names, or only a ten (イチページ, ロクポンド, but ジュッページ).
enum class Gemination : uint8_t { kAll, kTensOnly };

// A counter by its reading, without the nucleus mark, and by the word that
// writes it when that word is spoken apart from others of the same reading
// (階 サンガイ against 回 サンカイ); an entry without a word holds for any.
struct CounterClass {
  std::u16string_view counter;
  CounterAccent accent;
  AfterNasal afterNasal;
  Gemination gemination = Gemination::kAll;
  std::u16string_view word = {};
};
extern const std::array<CounterClass, 58> kCounterClasses;

// The form a last digit takes before a counter: 4 ヨ before 時, 9 ク, 0 レー.
struct DigitBeforeCounter {
  std::u16string_view counter;  // the first morae of the counters it holds for
  int digit;
  AccentedKana form;
  bool madeFrom = true;  // whether it holds for counters made from this one too
};
extern const std::array<DigitBeforeCounter, 14> kDigitsBeforeCounters;

// A value that is read in a way of its own before a counter: the native
// numbers of 日, 人, 組 and 晩 (フツカ, ヒトリ) and 二十歳 ハタチ. nucleus is
// the counter's nucleus in the tag, or kAnyNucleus: 晩 and 番 are both
// バン, and only 番 comes with one.
constexpr int kAnyNucleus = -1;
struct CountedReading {
  std::u16string_view counter;
  int nucleus;
  std::u16string_view value;
  AccentedKana reading;
};
extern const std::array<CountedReading, 33> kCountedReadings;

// The counters a tag writes in hiragana, and their katakana.
struct HiraganaCounter {
  std::u16string_view hiragana;
  std::u16string_view katakana;
};
extern const std::array<HiraganaCounter, 3> kHiraganaCounters;

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_NUMBER_TABLES_H_
