#include "converter/analysis/category_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "converter/analysis/char_category.h"

namespace yomiran {
namespace {

// The plain run: extend while the categories shared so far meet the next
// character's.
size_t PlainRunEnd(const std::u16string& text, size_t position, size_t maxLength,
                   uint16_t* shared) {
  uint16_t mask = CharCategories(text[position]);
  size_t end = position + 1;
  while (end < text.size() && end - position < maxLength) {
    const uint16_t both = CharCategories(text[end]) & mask;
    if (both == 0) break;
    mask = both;
    ++end;
  }
  *shared = mask;
  return end;
}

TEST(CategoryRunsTest, EqualsThePlainRunInAnyOrderOfPositions) {
  // Kana, the marks that are both kana, kanji, the kanji numeral, digits,
  // letters, a symbol, a space and a code unit without category.
  const std::u16string alphabet = u"あアー\u301C一〇１Ａ。 \u3100";
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    std::u16string text;
    for (int n = 1 + random() % 30; n > 0; --n)
      text += alphabet[random() % alphabet.size()];
    const size_t maxLength = 1 + random() % 12;
    std::vector<size_t> positions(text.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (trial % 2 == 1) std::shuffle(positions.begin(), positions.end(), random);

    CategoryRuns runs(text.data(), text.size());
    for (size_t position : positions) {
      uint16_t expectedMask, mask;
      const size_t expected = PlainRunEnd(text, position, maxLength, &expectedMask);
      ASSERT_EQ(runs.RunEnd(position, maxLength, &mask), expected)
          << "trial " << trial << " position " << position;
      ASSERT_EQ(mask, expectedMask) << "trial " << trial << " position " << position;
    }
  }
}

}  // namespace
}  // namespace yomiran
