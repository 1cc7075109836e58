#include "converter/analysis/char_category.h"

namespace yomiran {

constexpr CharCategoryRow CharCategoryTable[kCharCategoryRowCount] = {
    {u'\u0020', u'\u0020', 0x001},  // space
    {u'\u000D', u'\u000D', 0x001},
    {u'\u0009', u'\u0009', 0x001},
    {u'\u000B', u'\u000B', 0x001},
    {u'\u000A', u'\u000A', 0x001},
    {u'\u0021', u'\u002F', 0x004},  // ASCII symbols, digits and letters
    {u'\u0030', u'\u0039', 0x008},
    {u'\u003A', u'\u0040', 0x004},
    {u'\u0041', u'\u005A', 0x010},
    {u'\u005B', u'\u0060', 0x004},
    {u'\u0061', u'\u007A', 0x010},
    {u'\u007B', u'\u007E', 0x004},
    {u'\u00A1', u'\u00BF', 0x004},  // Latin-1 symbols and letters
    {u'\u00C0', u'\u00FF', 0x010},
    {u'\u0100', u'\u017F', 0x010},  // Latin extended
    {u'\u0180', u'\u0236', 0x010},
    {u'\u1E00', u'\u1EF9', 0x010},
    {u'\u0400', u'\u04F9', 0x200},  // Cyrillic
    {u'\u0500', u'\u050F', 0x200},
    {u'\u0374', u'\u03FB', 0x100},  // Greek
    {u'\u3041', u'\u309F', 0x020},  // hiragana
    {u'\u30A1', u'\u30FA', 0x040},  // katakana
    {u'\u30FB', u'\u30FB', 0x004},  // middle dot
    {u'\u31F0', u'\u31FF', 0x040},  // small katakana extension
    {u'\u30FC', u'\u30FC', 0x060},  // prolonged sound mark, tilde, wave dash
    {u'\uFF5E', u'\uFF5E', 0x060},
    {u'\u301C', u'\u301C', 0x060},
    {u'\uFF66', u'\uFF9D', 0x040},  // half-width katakana and sound marks
    {u'\uFF9E', u'\uFF9F', 0x040},
    {u'\u2E80', u'\u2EF3', 0x002},  // radicals
    {u'\u2F00', u'\u2FD5', 0x002},
    {u'\u3005', u'\u3005', 0x002},  // iteration mark
    {u'\u3007', u'\u3007', 0x086},  // ideographic number zero
    {u'\u3400', u'\u4DB5', 0x002},  // ideographs
    {u'\u4E00', u'\u9FA5', 0x002},
    {u'\uF900', u'\uFA2D', 0x002},
    {u'\uFA30', u'\uFA6A', 0x002},
    {u'\uFF10', u'\uFF19', 0x008},  // full-width digits and letters
    {u'\uFF21', u'\uFF3A', 0x010},
    {u'\uFF41', u'\uFF5A', 0x010},
    {u'\uFF01', u'\uFF0F', 0x004},  // full-width symbols
    {u'\uFF1A', u'\uFF1F', 0x004},
    {u'\uFF3B', u'\uFF40', 0x004},
    {u'\uFF5B', u'\uFF65', 0x004},
    {u'\uFFE0', u'\uFFEF', 0x004},
    {u'\u2000', u'\u206F', 0x004},  // punctuation, super- and subscripts
    {u'\u2070', u'\u209F', 0x008},
    {u'\u20A0', u'\u20CF', 0x004},
    {u'\u20D0', u'\u20FF', 0x004},
    {u'\u2100', u'\u214F', 0x004},
    {u'\u2150', u'\u218F', 0x008},  // number forms
    {u'\u2190', u'\u21FF', 0x004},  // arrows, operators, technical, boxes
    {u'\u2200', u'\u22FF', 0x004},
    {u'\u2300', u'\u23FF', 0x004},
    {u'\u2460', u'\u24FF', 0x004},
    {u'\u2501', u'\u257F', 0x004},
    {u'\u2580', u'\u259F', 0x004},
    {u'\u25A0', u'\u25FF', 0x004},
    {u'\u2600', u'\u26FE', 0x004},
    {u'\u2700', u'\u27BF', 0x004},
    {u'\u27F0', u'\u27FF', 0x004},
    {u'\u27C0', u'\u27EF', 0x004},
    {u'\u2800', u'\u28FF', 0x004},
    {u'\u2900', u'\u297F', 0x004},
    {u'\u2B00', u'\u2BFF', 0x004},
    {u'\u2A00', u'\u2AFF', 0x004},
    {u'\u3300', u'\u33FF', 0x004},  // CJK compatibility, enclosed letters
    {u'\u3200', u'\u32FE', 0x004},
    {u'\u3000', u'\u303F', 0x004},  // CJK symbols and punctuation
    {u'\uFE30', u'\uFE4F', 0x004},
    {u'\uFE50', u'\uFE6B', 0x004},
};

namespace {

// The mask of every code unit. The rows are written from the last to the
// first, so where rows overlap the earliest one is written last and wins.
// Made by the compiler: a lookup is one load, with no first-use check.
struct CategoryMasks {
  uint16_t mask[0x10000];
};

constexpr CategoryMasks MakeCategoryMasks() {
  CategoryMasks masks{};
  for (size_t row = kCharCategoryRowCount; row-- > 0;) {
    const CharCategoryRow& r = CharCategoryTable[row];
    for (uint32_t unit = r.first; unit <= r.last; ++unit) masks.mask[unit] = r.mask;
  }
  return masks;
}

constexpr CategoryMasks kCategoryMasks = MakeCategoryMasks();

}  // namespace

uint16_t CharCategories(char16_t unit) { return kCategoryMasks.mask[unit]; }

}  // namespace yomiran
