#include "notation/number_reader.h"

#include <string_view>

#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"
#include "notation/number_tables.h"

namespace yomiran {
namespace {

constexpr char16_t kNucleusMark = u'\'';
constexpr size_t kMaxIntegerDigits = 16;

constexpr char16_t kNasalMark = u'゜';  // カ゜: the nasal g of a mora inside a word

// A small kana or the nasal mark: part of the mora before it.
bool JoinsMoraBefore(char16_t c) {
  return std::u16string_view(u"ァィゥェォャュョヮ゜").find(c) != std::u16string_view::npos;
}

bool IsSmallVowel(char16_t c) {
  return std::u16string_view(u"ァィゥェォ").find(c) != std::u16string_view::npos;
}

bool IsKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヴ') || c == u'ー'; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int MoraCount(std::u16string_view kana) {
  int count = 0;
  for (char16_t c : kana) count += JoinsMoraBefore(c) ? 0 : 1;
  return count;
}

// The mora code of mora `mora` (1-based) of kana, or 0 past its end or on
// kana outside the mora table.
uint8_t MoraCodeAt(std::u16string_view kana, int mora) {
  int count = 0;
  for (size_t i = 0; i < kana.size(); ++i) {
    if (JoinsMoraBefore(kana[i])) continue;
    if (++count == mora) return MatchMora(kana.substr(i)).code;
  }
  return 0;
}

// A numeral as it is read part by part; the nucleus is the last part's.
// The mora count is kept as the parts are added, so that reading a long
// digit string costs time in proportion to its length.
struct Numeral {
  std::u16string kana;
  int morae = 0;
  int accent = 0;
  size_t lastStart = 0;
  int lastMorae = 0;
  NumeralPart lastPart = NumeralPart::kOnes;
  int lastDigit = 0;

  void Append(const AccentedKana& part, NumeralPart kind, int digit) {
    lastStart = kana.size();
    lastMorae = MoraCount(part.kana);
    lastPart = kind;
    lastDigit = digit;
    accent = part.accent == 0 ? 0 : morae + part.accent;
    kana += part.kana;
    morae += lastMorae;
  }

  void ReplaceLast(const AccentedKana& part) {
    kana.resize(lastStart);
    morae -= lastMorae;
    Append(part, lastPart, lastDigit);
  }

  bool EndsWith(std::u16string_view tail) const {
    return kana.size() >= tail.size() &&
           std::u16string_view(kana).substr(kana.size() - tail.size()) == tail;
  }
};

// The row of the first mora of text, or null when it is in none of the
// rows that change. A mora spelled with a small vowel (フィ, ティ) is a
// sound of loanwords and takes part in no change.
const OnsetKana* FindOnsetKana(std::u16string_view text) {
  if (text.size() > 1 && IsSmallVowel(text[1])) return nullptr;
  for (const OnsetKana& entry : kOnsetKana) {
    if (entry.kana == text[0]) return &entry;
  }
  return nullptr;
}

// Turns the end of the numeral's last part into a geminate when the onset
// that follows calls for one; returns whether it did.
bool Geminate(Onset onset, Gemination gemination, Numeral* numeral) {
  for (const GeminationRule& rule : kGeminations) {
    if (rule.part != numeral->lastPart || (rule.onsets & onset) == 0) continue;
    if (gemination == Gemination::kTensOnly && rule.part != NumeralPart::kTens) continue;
    if (rule.digit != 0 && rule.digit != numeral->lastDigit) continue;
    if (!numeral->EndsWith(rule.tail)) continue;
    numeral->kana.replace(numeral->kana.size() - rule.tail.size(), rule.tail.size(),
                          rule.geminated);
    return true;
  }
  return false;
}

// Reads a whole number of at most 16 digits without leading zeros.
void ReadInteger(std::u16string_view digits, Numeral* numeral) {
  const std::array<const std::array<AccentedKana, 10>*, 4> places = {
      &kThousandsReadings, &kHundredsReadings, &kTensReadings, &kOnesReadings};
  const NumeralPart parts[] = {NumeralPart::kThousands, NumeralPart::kHundreds,
                               NumeralPart::kTens, NumeralPart::kOnes};
  const size_t groups = (digits.size() + 3) / 4;
  // Left-pad to whole groups of four.
  const std::u16string padded = std::u16string(groups * 4 - digits.size(), u'0') +
                                std::u16string(digits);
  for (size_t g = 0; g < groups; ++g) {
    const std::u16string_view group = std::u16string_view(padded).substr(g * 4, 4);
    if (group == u"0000") continue;
    for (size_t place = 0; place < 4; ++place) {
      const int digit = group[place] - u'0';
      if (digit != 0) numeral->Append((*places[place])[digit], parts[place], digit);
    }
    const size_t unit = groups - 1 - g;
    if (unit == 0) continue;
    const AccentedKana& reading = kGroupUnitReadings[unit];
    const OnsetKana* onset = FindOnsetKana(reading.kana);
    if (onset != nullptr) Geminate(onset->onset, Gemination::kAll, numeral);
    numeral->Append(reading, NumeralPart::kGroupUnit, 0);
  }
}

void ReadDigits(std::u16string_view digits, const std::array<AccentedKana, 10>& readings,
                Numeral* numeral) {
  for (char16_t c : digits) numeral->Append(readings[c - u'0'], NumeralPart::kOnes, c - u'0');
}

// The digits after a point, and the point again before each further group
// (1.2.3).
void ReadAfterPoint(std::u16string_view fraction, const std::array<AccentedKana, 10>& digits,
                    Numeral* numeral) {
  for (char16_t c : fraction) {
    if (c == u'.') {
      numeral->Append(kPointReading, NumeralPart::kOnes, 0);
    } else {
      numeral->Append(digits[c - u'0'], NumeralPart::kOnes, c - u'0');
    }
  }
}

// Reads a value: digits and points, with at least one digit. The digits
// before the first point are a quantity; a value of a digit string, one with
// a leading zero or more digits than a quantity has are read digit by digit.
// After the point the digits come one by one, and a point that ends the
// value is not read.
bool ReadValue(std::u16string_view value, bool counted, Numeral* numeral) {
  bool anyDigit = false;
  for (char16_t c : value) {
    if (!IsDigit(c) && c != u'.') return false;
    anyDigit = anyDigit || IsDigit(c);
  }
  if (!anyDigit) return false;
  const size_t point = value.find(u'.');
  const std::u16string_view integer = value.substr(0, point);
  std::u16string_view fraction =
      point == std::u16string_view::npos ? std::u16string_view() : value.substr(point + 1);
  while (!fraction.empty() && fraction.back() == u'.') fraction.remove_suffix(1);
  const bool spelled = !counted || (integer.size() > 1 && integer[0] == u'0') ||
                       integer.size() > kMaxIntegerDigits;
  if (spelled) {
    ReadDigits(integer, kSpelledDigits, numeral);
    if (!fraction.empty()) {
      numeral->Append(kPointReading, NumeralPart::kOnes, 0);
      ReadAfterPoint(fraction, kSpelledDigits, numeral);
    }
    return true;
  }
  if (fraction.empty()) {
    if (integer.empty() || integer == u"0") {
      numeral->Append(kZeroReading, NumeralPart::kOnes, 0);
    } else {
      ReadInteger(integer, numeral);
    }
    return true;
  }
  if (integer.empty() || integer == u"0") {
    numeral->Append(kZeroBeforePoint, NumeralPart::kOnes, 0);
  } else {
    ReadInteger(integer, numeral);
    // テン changes what comes before it as a counter of its onset would:
    // イッテン, ハッテン, ジュッテン.
    Geminate(kOnsetT, Gemination::kAll, numeral);
  }
  numeral->Append(kPointReading, NumeralPart::kOnes, 0);
  ReadAfterPoint(fraction, kDecimalDigits, numeral);
  return true;
}

// Whether text begins with the whole morae of prefix: ジカン begins with ジ,
// ジョー does not.
bool BeginsWithMorae(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix &&
         (text.size() == prefix.size() || !JoinsMoraBefore(text[prefix.size()]));
}

// The counter of a tag as katakana and its nucleus; false when it is
// neither katakana with at most one mark after a mora nor one of the
// hiragana counters.
bool ParseCounter(std::u16string_view text, std::u16string* kana, int* accent) {
  for (const HiraganaCounter& entry : kHiraganaCounters) {
    if (text == entry.hiragana) {
      *kana = entry.katakana;
      *accent = 0;
      return true;
    }
  }
  kana->clear();
  *accent = 0;
  for (char16_t c : text) {
    if (c == kNucleusMark) {
      if (*accent != 0 || kana->empty()) return false;
      *accent = MoraCount(*kana);
    } else if (c == kNasalMark) {
      if (kana->empty() || std::u16string_view(u"カキクケコ").find(kana->back()) ==
                               std::u16string_view::npos)
        return false;
      *kana += c;
    } else if (IsKatakana(c) && !(kana->empty() && JoinsMoraBefore(c))) {
      *kana += c;
    } else {
      return false;
    }
  }
  return !kana->empty();
}

CounterClass ClassOf(std::u16string_view counter, int counterAccent,
                     std::u16string_view counterWord) {
  for (const CounterClass& entry : kCounterClasses) {
    if (entry.counter == counter && (entry.word.empty() || entry.word == counterWord))
      return entry;
  }
  CounterAccent accent = CounterAccent::kFlat;
  if (counterAccent != 0) {
    accent = MoraCount(counter) >= 3 ? CounterAccent::kOwn : CounterAccent::kNumeral;
  }
  return {counter, accent, AfterNasal::kKeep, Gemination::kAll};
}

// The counter's first kana after the numeral: half-voiced after a
// geminate, voiced or half-voiced after ン where the counter takes it.
char16_t CounterOnset(const OnsetKana& onset, bool geminated, AfterNasal afterNasal,
                      const Numeral& numeral) {
  const bool nasal = numeral.EndsWith(u"ン");
  const bool afterFour = numeral.lastPart == NumeralPart::kOnes && numeral.lastDigit == 4;
  if (geminated && onset.halfVoiced != 0) return onset.halfVoiced;
  if (nasal && afterNasal == AfterNasal::kHalfVoice && onset.halfVoiced != 0)
    return onset.halfVoiced;
  if (nasal && !afterFour && afterNasal == AfterNasal::kVoice && onset.voiced != 0)
    return onset.voiced;
  return onset.kana;
}

// Reads value before the counter, katakana with its nucleus counterAccent,
// written counterWord in the text (or empty when that is not known).
bool ReadCounted(std::u16string_view value, std::u16string_view counter, int counterAccent,
                 std::u16string_view counterWord,
                 SpokenNumber* spoken) {
  for (const CountedReading& entry : kCountedReadings) {
    if (entry.counter == counter && entry.value == value &&
        (entry.nucleus == kAnyNucleus || entry.nucleus == counterAccent)) {
      spoken->kana = entry.reading.kana;
      spoken->accent = entry.reading.accent;
      return true;
    }
  }
  Numeral numeral;
  if (!ReadValue(value, true, &numeral)) return false;

  if (numeral.lastPart == NumeralPart::kOnes) {
    for (const DigitBeforeCounter& entry : kDigitsBeforeCounters) {
      const bool matches = entry.madeFrom ? BeginsWithMorae(counter, entry.counter)
                                          : counter == entry.counter;
      if (entry.digit == numeral.lastDigit && matches) {
        numeral.ReplaceLast(entry.form);
        break;
      }
    }
  }

  const CounterClass counterClass = ClassOf(counter, counterAccent, counterWord);
  std::u16string counterKana(counter);
  const OnsetKana* onset = FindOnsetKana(counter);
  if (onset != nullptr) {
    const bool geminated = Geminate(onset->onset, counterClass.gemination, &numeral);
    counterKana[0] = CounterOnset(*onset, geminated, counterClass.afterNasal, numeral);
  }

  const int numeralMorae = MoraCount(numeral.kana);
  int accent = 0;
  switch (counterClass.accent) {
    case CounterAccent::kNumeral:
      accent = numeral.accent;
      break;
    case CounterAccent::kFlat:
      accent = numeral.lastPart == NumeralPart::kGroupUnit ? numeral.accent : 0;
      break;
    case CounterAccent::kHead:
      accent = numeralMorae + 1;
      break;
    case CounterAccent::kOwn:
      accent = counterAccent == 0 ? 0 : numeralMorae + counterAccent;
      break;
  }
  spoken->kana = numeral.kana + counterKana;
  spoken->accent = accent;
  return true;
}

}  // namespace

bool ReadNumber(const NumberTag& tag, SpokenNumber* spoken) {
  if (!tag.counter.empty()) {
    std::u16string counter;
    int counterAccent = 0;
    if (!tag.counted || !ParseCounter(tag.counter, &counter, &counterAccent)) return false;
    if (!ReadCounted(tag.value, counter, counterAccent, tag.counterWord, spoken)) return false;
  } else {
    Numeral numeral;
    if (!ReadValue(tag.value, tag.counted, &numeral)) return false;
    spoken->kana = numeral.kana;
    spoken->accent = numeral.accent;
  }
  spoken->accent = NucleusOffSpecialMora(spoken->accent, MoraCodeAt(spoken->kana, spoken->accent));
  return true;
}

}  // namespace yomiran
