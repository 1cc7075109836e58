#include "converter/numbers/number_char_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace yomiran {
namespace {

constexpr NumberCharKind kDigit = NumberCharKind::kDigit;
constexpr NumberCharKind kSmallUnit = NumberCharKind::kSmallUnit;
constexpr NumberCharKind kBigUnit = NumberCharKind::kBigUnit;
constexpr NumberCharKind kComma = NumberCharKind::kComma;
constexpr NumberCharKind kPoint = NumberCharKind::kPoint;

// Sorted by code unit, for the binary search.
constexpr NumberChar kNumberCharTable[] = {
    {u'○', kDigit, 0},      // U+25CB
    {u'、', kComma, 0},      // U+3001
    {u'〇', kDigit, 0},      // U+3007
    {u'・', kPoint, 0},      // U+30FB
    {u'一', kDigit, 1},      // U+4E00
    {u'七', kDigit, 7},      // U+4E03
    {u'万', kBigUnit, 4},    // U+4E07
    {u'三', kDigit, 3},      // U+4E09
    {u'九', kDigit, 9},      // U+4E5D
    {u'二', kDigit, 2},      // U+4E8C
    {u'五', kDigit, 5},      // U+4E94
    {u'億', kBigUnit, 8},    // U+5104
    {u'兆', kBigUnit, 12},   // U+5146
    {u'八', kDigit, 8},      // U+516B
    {u'六', kDigit, 6},      // U+516D
    {u'十', kSmallUnit, 1},  // U+5341
    {u'千', kSmallUnit, 3},  // U+5343
    {u'四', kDigit, 4},      // U+56DB
    {u'弐', kDigit, 2},      // U+5F10
    {u'百', kSmallUnit, 2},  // U+767E
    {u'貳', kDigit, 2},      // U+8CB3
    {u'，', kComma, 0},      // U+FF0C
    {u'．', kPoint, 0},      // U+FF0E
    {u'０', kDigit, 0},      // U+FF10
    {u'１', kDigit, 1},      // U+FF11
    {u'２', kDigit, 2},      // U+FF12
    {u'３', kDigit, 3},      // U+FF13
    {u'４', kDigit, 4},      // U+FF14
    {u'５', kDigit, 5},      // U+FF15
    {u'６', kDigit, 6},      // U+FF16
    {u'７', kDigit, 7},      // U+FF17
    {u'８', kDigit, 8},      // U+FF18
    {u'９', kDigit, 9},      // U+FF19
};

constexpr bool IsSorted() {
  for (size_t i = 1; i < sizeof kNumberCharTable / sizeof kNumberCharTable[0]; ++i) {
    if (kNumberCharTable[i - 1].unit >= kNumberCharTable[i].unit) return false;
  }
  return true;
}
static_assert(IsSorted(), "kNumberCharTable must be sorted by code unit");

}  // namespace

const NumberChar* FindNumberChar(char16_t unit) {
  // Called for the first code unit of every word: a binary search.
  const NumberChar* end = std::end(kNumberCharTable);
  const NumberChar* entry = std::lower_bound(
      std::begin(kNumberCharTable), end, unit,
      [](const NumberChar& e, char16_t u) { return e.unit < u; });
  return entry != end && entry->unit == unit ? entry : nullptr;
}

}  // namespace yomiran
