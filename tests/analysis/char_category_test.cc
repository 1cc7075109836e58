/*
 * Checks the category lookup from two sides. One test compares it, for all 65536 code units, with
 * a linear scan of the same table; since both sides read that table, a wrong row would pass there.
 * The other test therefore pins chosen units to masks written by hand.
 */
#include "converter/analysis/char_category.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace yomiran {
namespace {

// The plain lookup: the mask of the first row that holds unit.
uint16_t FirstMatch(char16_t unit) {
  for (const CharCategoryRow& row : CharCategoryTable) {
    if (unit >= row.first && unit <= row.last) return row.mask;
  }
  return 0;
}

TEST(CharCategoryTest, TableLookupEqualsFirstMatchScanForEveryCodeUnit) {
  // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the loop.
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const char16_t u = static_cast<char16_t>(unit);
    ASSERT_EQ(CharCategories(u), FirstMatch(u)) << "U+" << std::hex << unit;
  }
}

TEST(CharCategoryTest, EarlierRowWinsWhereRowsOverlap) {
  struct Case {
    char16_t unit;
    uint16_t mask;
  };
  const Case cases[] = {
      {u'\uFF5E', kHiraganaCategory | kKatakanaCategory},  // not a symbol
      {u'\u301C', kHiraganaCategory | kKatakanaCategory},
      {u'\u30FC', kHiraganaCategory | kKatakanaCategory},
      {u'\u3005', kKanjiCategory},
      {u'\u3007', kKanjiCategory | kSymbolCategory | kKanjiNumeralCategory},
      {u'\u3000', kSymbolCategory},  // the ideographic space is no space
      {u'\u30FB', kSymbolCategory},
      {u'\u0020', kSpaceCategory},
      {u'\u000A', kSpaceCategory},
      {u'\u0000', 0},
      {u'\u007F', 0},
      {u'\u00A0', 0},
      {u'\u3100', 0},
      {u'\uAC00', 0},  // hangul
      {u'\uFFFF', 0},
  };
  // The unary plus promotes the unit to int, so a failure prints its number.
  for (const Case& c : cases)
    EXPECT_EQ(CharCategories(c.unit), c.mask) << "U+" << std::hex << +c.unit;
}

}  // namespace
}  // namespace yomiran
