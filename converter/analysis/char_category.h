// Character categories of UTF-16 code units: the bits that normalization,
// the unknown-word model and the reading of unlisted words test.
//
// The categories of a code unit are the mask of the first row of
// CharCategoryTable whose range holds it, or 0 when no row does. Rows
// overlap (U+FF5E, U+301C, U+3005 and U+3007 lie in two rows each), so the
// row order matters. CharCategories answers from a table of all 65,536 code
// units, made from the rows when the library is compiled; it is safe on any
// thread.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_CHAR_CATEGORY_H_
#define YOMIRAN_CONVERTER_ANALYSIS_CHAR_CATEGORY_H_

#include <cstddef>
#include <cstdint>

namespace yomiran {

constexpr uint16_t kSpaceCategory = 0x001;
constexpr uint16_t kKanjiCategory = 0x002;
constexpr uint16_t kSymbolCategory = 0x004;
constexpr uint16_t kDigitCategory = 0x008;
constexpr uint16_t kLetterCategory = 0x010;
constexpr uint16_t kHiraganaCategory = 0x020;
constexpr uint16_t kKatakanaCategory = 0x040;
constexpr uint16_t kKanjiNumeralCategory = 0x080;
constexpr uint16_t kGreekCategory = 0x100;
constexpr uint16_t kCyrillicCategory = 0x200;

// The category mask of a code unit (0 for none).
uint16_t CharCategories(char16_t unit);

// The index of the lowest set bit of a nonzero mask: with mask &= mask - 1,
// a walk over the bits that are set.
inline int LowestBit(uint64_t mask) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(mask);
#else
  int bit = 0;
  for (; (mask & 1) == 0; mask >>= 1) ++bit;
  return bit;
#endif
}

// One row of the table: an inclusive range of code units and its mask.
struct CharCategoryRow {
  char16_t first;
  char16_t last;
  uint16_t mask;
};

constexpr size_t kCharCategoryRowCount = 71;

// The rows in lookup order; the first row that holds a code unit decides.
extern const CharCategoryRow CharCategoryTable[kCharCategoryRowCount];

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_CHAR_CATEGORY_H_
