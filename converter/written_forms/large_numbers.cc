#include "converter/written_forms/large_numbers.h"

#include <array>
#include <cstdint>

#include "converter/written_forms/written_chars.h"

namespace yomiran {
namespace {

constexpr char16_t kComma = u'\uFF0C';  // ，

// The units of four digits each, from 10^4 up: 万 億 兆 京 垓.
constexpr std::u16string_view kGroupUnits = u"万億兆京垓";
constexpr size_t kGroups = 6;           // 10^0 to 10^20
constexpr size_t kFirstUnreadGroup = 4;  // 京: below it a quantity is read as it is

// The index of the group a unit kanji multiplies (万 1 … 垓 5), or 0.
size_t GroupOfUnit(char16_t c) {
  const size_t found = kGroupUnits.find(c);
  return found == std::u16string_view::npos ? 0 : found + 1;
}

// A value as groups of four digits, lowest first.
using Groups = std::array<uint32_t, kGroups>;

// Adds part and *carry to group g of value, keeping the carry; false when
// that reaches beyond the highest group.
bool AddToGroup(size_t g, uint32_t part, uint32_t* carry, Groups* value) {
  const uint32_t sum = part + *carry + (g < kGroups ? (*value)[g] : 0);
  if (g >= kGroups) return sum == 0;
  (*value)[g] = sum % 10000;
  *carry = sum / 10000;
  return true;
}

// Adds the digits [start, end) (commas skipped) times 10^(4 group) to
// value; false when the sum reaches 10^24.
bool AddDigits(std::u16string_view text, size_t start, size_t end, size_t group, Groups* value) {
  uint32_t carry = 0;
  uint32_t part = 0;
  uint32_t scale = 1;
  int places = 0;
  size_t g = group;
  for (size_t k = end; k-- > start;) {
    if (text[k] == kComma) continue;
    part += static_cast<uint32_t>(DigitValue(text[k])) * scale;
    scale *= 10;
    if (++places == 4 || k == start) {
      if (!AddToGroup(g++, part, &carry, value)) return false;
      part = 0;
      scale = 1;
      places = 0;
    }
  }
  while (carry != 0) {
    if (!AddToGroup(g++, 0, &carry, value)) return false;
  }
  return true;
}

// The end of the digits from k, with commas between groups of three.
size_t DigitsEnd(std::u16string_view text, size_t k) {
  while (k < text.size() && IsDigit(text[k])) ++k;
  while (k + 3 < text.size() && text[k] == kComma && IsDigit(text[k + 1]) &&
         IsDigit(text[k + 2]) && IsDigit(text[k + 3]) &&
         !(k + 4 < text.size() && IsDigit(text[k + 4])))
    k += 4;
  return k;
}

}  // namespace

size_t SpellLargeNumber(std::u16string_view text, size_t i, SpokenWriter* out) {
  Groups value{};
  size_t lastGroup = kGroups;  // units must fall
  size_t end = i;
  for (size_t k = i; k < text.size() && IsDigit(text[k]);) {
    const size_t digitsEnd = DigitsEnd(text, k);
    // The units after the digits; one after another they multiply: １万兆
    // is 10^16.
    size_t group = 0;
    size_t unitsEnd = digitsEnd;
    while (unitsEnd < text.size() && GroupOfUnit(text[unitsEnd]) != 0)
      group += GroupOfUnit(text[unitsEnd++]);
    if (group == 0) {
      // Digits without a unit end the number; they count only after a unit.
      if (end > i) {
        if (!AddDigits(text, k, digitsEnd, 0, &value)) return 0;
        end = digitsEnd;
      }
      break;
    }
    if (group >= lastGroup) break;
    if (!AddDigits(text, k, digitsEnd, group, &value)) return 0;
    lastGroup = group;
    k = end = unitsEnd;
  }
  bool large = false;
  for (size_t g = kFirstUnreadGroup; g < kGroups; ++g) large = large || value[g] != 0;
  if (!large) return 0;
  for (size_t g = kGroups; g-- > 0;) {
    if (value[g] == 0) continue;
    out->AppendNumber(value[g]);
    if (g > 0) out->Append(kGroupUnits[g - 1]);
  }
  return end - i;
}

}  // namespace yomiran
