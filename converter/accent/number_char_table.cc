/*
 * Classifies one UTF-16 unit as a digit, unit, comma or point by scanning a small constant table.
 */
#include "converter/accent/number_char_table.h"

namespace yomiran {
namespace {

constexpr NumberCharKind kDigit = NumberCharKind::kDigit;
constexpr NumberCharKind kSmallUnit = NumberCharKind::kSmallUnit;
constexpr NumberCharKind kBigUnit = NumberCharKind::kBigUnit;

// The number is a digit's own value but a unit's power of ten: 百 holds 2 for 10^2, 万 holds 4 for
// 10^4. Commas and points hold 0 just as 〇 does, so check the kind first.
constexpr NumberChar kNumberCharTable[] = {
    {u'０', kDigit, 0}, {u'１', kDigit, 1}, {u'２', kDigit, 2},
    {u'３', kDigit, 3}, {u'４', kDigit, 4}, {u'５', kDigit, 5},
    {u'６', kDigit, 6}, {u'７', kDigit, 7}, {u'８', kDigit, 8},
    {u'９', kDigit, 9},
    {u'一', kDigit, 1}, {u'二', kDigit, 2}, {u'三', kDigit, 3},
    {u'四', kDigit, 4}, {u'五', kDigit, 5}, {u'六', kDigit, 6},
    {u'七', kDigit, 7}, {u'八', kDigit, 8}, {u'九', kDigit, 9},
    {u'〇', kDigit, 0}, {u'○', kDigit, 0}, {u'貳', kDigit, 2},
    {u'弐', kDigit, 2},
    {u'十', kSmallUnit, 1}, {u'百', kSmallUnit, 2}, {u'千', kSmallUnit, 3},
    {u'万', kBigUnit, 4}, {u'億', kBigUnit, 8}, {u'兆', kBigUnit, 12},
    {u'、', NumberCharKind::kComma, 0}, {u'，', NumberCharKind::kComma, 0},
    {u'．', NumberCharKind::kPoint, 0}, {u'・', NumberCharKind::kPoint, 0},
};

}  // namespace

// Null for unlisted characters, half-width digits among them; otherwise a pointer into the static
// table.
const NumberChar* FindNumberChar(char16_t unit) {
  for (const NumberChar& entry : kNumberCharTable) {
    if (entry.unit == unit) return &entry;
  }
  return nullptr;
}

}  // namespace yomiran
