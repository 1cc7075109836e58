#include "userdic/core/entry_check.h"

#include <algorithm>

#include "Goiroku.h"
#include "converter/analysis/char_category.h"
#include "converter/analysis/normalizer.h"
#include "userdic/core/reading_table.h"
#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace {

// Control characters (C0, DEL and C1), and what no text carries to the
// analysis: the invisible marks it removes (zero-width characters, the
// byte-order mark) and U+FFFD, which stands for bytes of a word list that
// are no UTF-8.
bool IsControl(char16_t unit) {
  return unit < 0x0020 || (unit >= 0x007F && unit <= 0x009F) ||
         (unit >= 0x200B && unit <= 0x200D) || unit == 0x2060 || unit == 0xFEFF ||
         unit == 0xFFFD;
}

// What stays half-width in a stored surface.
bool IsHalfWidth(char16_t unit) {
  return unit <= 0x007E || unit == 0x00A5 || unit == 0x203E ||
         (unit >= 0xFF61 && unit <= 0xFF9F);
}

constexpr char16_t kIdeographicSpace = 0x3000;

}  // namespace

std::u16string StoredSurface(std::u16string_view surface) {
  std::u16string text;
  for (char16_t unit : surface)
    if (!IsControl(unit)) text.push_back(unit);
  std::u16string stored;
  NormalizeText(text.c_str(), &stored);
  return stored;
}

std::u16string ExportedSurface(std::u16string_view stored) {
  std::u16string spelled(stored);
  for (size_t i = 1; i < spelled.size(); ++i) {
    const bool afterKana =
        (CharCategories(spelled[i - 1]) & (kHiraganaCategory | kKatakanaCategory)) != 0;
    if (!afterKana) continue;
    if (spelled[i] == u'\uFF5E') spelled[i] = u'~';
    if (spelled[i] == u'\uFF0D') spelled[i] = u'-';
  }
  return spelled;
}

int CheckEntry(std::u16string_view surface, std::u16string_view reading,
               int32_t posNumber) {
  // The reading is converted first, but its failure counts only after the
  // surface tests.
  MoraReading converted;
  const int readingCode = ConvertReading(reading, &converted);
  if (surface.empty()) return GOIROKU_ERR_NO_SURFACE;
  // A reading of accent marks alone holds no mora: it would be stored as an
  // empty reading, which no word list can hold.
  if (readingCode == GOIROKU_OK && converted.count == 0) return GOIROKU_ERR_NO_READING;
  if (std::any_of(surface.begin(), surface.end(), IsControl))
    return GOIROKU_ERR_SURFACE_HALF_WIDTH;
  const std::u16string stored = StoredSurface(surface);
  if (stored.size() > kMaxSurfaceUnits) return GOIROKU_ERR_SURFACE_TOO_LONG;
  for (char16_t unit : stored) {
    if (IsHalfWidth(unit)) return GOIROKU_ERR_SURFACE_HALF_WIDTH;
    if (unit == kIdeographicSpace) return GOIROKU_ERR_SURFACE_SPACE;
  }
  if (readingCode != GOIROKU_OK) return readingCode;
  if (static_cast<uint32_t>(posNumber) >= kPartOfSpeechCount)
    return GOIROKU_ERR_POS_NUMBER;
  return GOIROKU_OK;
}

}  // namespace yomiran
