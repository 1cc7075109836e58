#include "converter/numbers/number_tag.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// The text a digit or the point stands for in a tag.
char16_t CharText(const NumberChar& c) {
  return c.kind == NumberCharKind::kPoint ? u'.' : static_cast<char16_t>(u'0' + c.value);
}

bool IsDigitOrPoint(const NumberChar* c) {
  return c != nullptr && (c->kind == NumberCharKind::kDigit || c->kind == NumberCharKind::kPoint);
}

void AppendDecimal(uint64_t value, std::u16string* out) {
  char16_t digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out += digits[--count];
}

uint64_t PowerOfTen(int exponent) {
  uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// value = a * b + c unless that reaches kNumberValueLimit; c must be below
// the limit.
bool MultiplyAdd(uint64_t a, uint64_t b, uint64_t c, uint64_t* value) {
  if (a != 0 && b >= (kNumberValueLimit - c + a - 1) / a) return false;
  *value = a * b + c;
  return true;
}

// The value text of words [start, end) when at least one is a unit: the
// value of the units and digits up to the point, then the point and the
// digits after it. Every partial sum is at most the final value, so the
// walk gives up as soon as one reaches the limit.
bool AppendUnitValue(const NumberWords& words, size_t start, size_t end,
                     std::u16string* out) {
  uint64_t total = 0;
  uint64_t group = 0;
  uint64_t current = 0;
  // Whether digits stand before the next unit, and whether the group before
  // the next big unit has digits or small units: a unit without them counts
  // one of itself (万 10000), but written 0 it counts none (0万 0).
  bool digits = false;
  bool grouped = false;
  size_t point = end;
  for (size_t k = start; k < end && point == end; ++k) {
    const NumberChar* c = words.Char(k);
    if (c == nullptr) continue;
    switch (c->kind) {
      case NumberCharKind::kComma:
        break;
      case NumberCharKind::kPoint:
        point = k;
        break;
      case NumberCharKind::kDigit:
        if (!MultiplyAdd(current, 10, c->value, &current)) return false;
        digits = grouped = true;
        break;
      case NumberCharKind::kSmallUnit:
        if (!MultiplyAdd(digits ? current : 1, PowerOfTen(c->value), group, &group))
          return false;
        current = 0;
        digits = false;
        grouped = true;
        break;
      case NumberCharKind::kBigUnit: {
        const uint64_t x = group + current;
        if (x >= kNumberValueLimit ||
            !MultiplyAdd(grouped ? x : 1, PowerOfTen(c->value), total, &total))
          return false;
        group = 0;
        current = 0;
        digits = grouped = false;
        break;
      }
    }
  }
  const uint64_t value = total + group + current;
  if (value >= kNumberValueLimit) return false;
  AppendDecimal(value, out);
  for (size_t k = point; k < end; ++k) {
    if (IsDigitOrPoint(words.Char(k))) *out += CharText(*words.Char(k));
  }
  return true;
}

// The counter's reading in katakana, undevoiced, with "'" after its accented
// mora (moved one mora left off ン, ッ or ー); the three counters テン, ニチ
// and ニン without accent are written in hiragana.
std::u16string CounterText(const AccentPhraseRecord& counter) {
  int accent = counter.accent;
  if (accent >= 1 && accent <= counter.moraCount())
    accent = NucleusOffSpecialMora(accent, counter.moraCodes[accent - 1]);
  std::u16string text;
  for (int k = 0; k < counter.moraCount(); ++k) {
    text += MoraText(UndevoicedCode(counter.moraCodes[k]));
    if (k + 1 == accent) text += u'\'';
  }
  if (text == u"テン") return u"てん";
  if (text == u"ニチ") return u"にち";
  if (text == u"ニン") return u"にん";
  return text;
}

// Counters that name the denominator of a fraction when の and a number
// follow them, and their reading there: 三分の一 is サンブンノイチ, not
// three minutes' one.
struct DenominatorReading {
  std::u16string_view counter;  // the counter's kana, without its accent mark
  std::u16string_view denominator;
};
constexpr DenominatorReading kDenominatorReadings[] = {{u"フン", u"ブン"}};
constexpr std::u16string_view kFractionParticle = u"の";

// The counter text of the counter word k: its reading, or the reading of a
// denominator before の and a number word.
std::u16string CounterTextAt(const NumberWords& words, size_t k) {
  const std::u16string_view largeUnit = words.LargeUnitReading(k);
  if (!largeUnit.empty()) return std::u16string(largeUnit);
  std::u16string text = CounterText(words.record(k));
  if (k + 2 >= words.size() || words.Surface(k + 1) != kFractionParticle ||
      !words.IsNumber(k + 2) || words.Char(k + 2) == nullptr ||
      !words.Char(k + 2)->BeginsNumber())
    return text;
  std::u16string kana = text;
  kana.erase(std::remove(kana.begin(), kana.end(), u'\''), kana.end());
  for (const DenominatorReading& entry : kDenominatorReadings) {
    if (kana == entry.counter) return std::u16string(entry.denominator);
  }
  return text;
}

// The mode bytes of the counter's token, each one character, up to the
// first zero; empty without the extended header.
std::u16string ModeText(const AccentPhraseRecord& counter) {
  const TokenRecord token(counter.node->token);
  std::u16string text;
  if (!token.hasExtendedHeader()) return text;
  for (int i = 0; i < 3 && token.modeBytes()[i] != 0; ++i)
    text += static_cast<char16_t>(token.modeBytes()[i]);
  return text;
}

}  // namespace

void BuildNumTag(NumberWords* words, size_t start, size_t length) {
  AccentPhraseRecord& record = words->record(start);
  record.hasNumber = true;
  record.number = NumberTag();
  for (size_t k = start; k < start + length; ++k) {
    if (IsDigitOrPoint(words->Char(k))) record.number.value += CharText(*words->Char(k));
  }
}

bool BuildNumkTag(NumberWords* words, size_t start, size_t length, bool hasCounter) {
  const size_t digitsEnd = start + length - (hasCounter ? 1 : 0);
  bool hasUnit = false;
  for (size_t k = start; k < digitsEnd; ++k) {
    const NumberChar* c = words->Char(k);
    if (c != nullptr && c->IsUnit()) hasUnit = true;
  }

  NumberTag tag;
  tag.counted = true;
  if (hasUnit) {
    if (!AppendUnitValue(*words, start, digitsEnd, &tag.value)) return false;
  } else {
    // Commas are dropped; the digits are copied as written.
    for (size_t k = start; k < digitsEnd; ++k) {
      if (IsDigitOrPoint(words->Char(k))) tag.value += CharText(*words->Char(k));
    }
  }
  if (hasCounter) {
    tag.counter = CounterTextAt(*words, digitsEnd);
    if (!tag.counter.empty()) {
      if (words->LargeUnitReading(digitsEnd).empty()) tag.mode = ModeText(words->record(digitsEnd));
      tag.counterWord = words->Surface(digitsEnd);
    }
  }
  AccentPhraseRecord& record = words->record(start);
  record.hasNumber = true;
  record.number = std::move(tag);
  return true;
}

}  // namespace yomiran
