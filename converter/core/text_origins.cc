/*
 * Walks both texts with one index each: equal units pair up, and at a difference a bounded search
 * finds where the texts agree again. The defaults set first stand for whatever the walk does not
 * reach.
 */
#include "converter/core/text_origins.h"

namespace yomiran {
namespace {

constexpr size_t kWindow = 32;

// Whether source from i and derived from j agree again.
bool AgreeAt(std::u16string_view source, size_t i, std::u16string_view derived, size_t j) {
  return i < source.size() && j < derived.size() && source[i] == derived[j];
}

}  // namespace

void AlignDerivedText(std::u16string_view source, std::u16string_view derived,
                      std::vector<uint32_t>* origins, std::vector<bool>* matched) {
  origins->assign(derived.size() + 1, static_cast<uint32_t>(source.size()));
  matched->assign(derived.size(), false);
  size_t i = 0;
  size_t j = 0;
  while (j < derived.size()) {
    if (i < source.size() && source[i] == derived[j]) {
      (*matched)[j] = true;
      (*origins)[j++] = static_cast<uint32_t>(i++);
      continue;
    }
    // The nearest resynchronization: the fewest units skipped on both sides.
    size_t skipSource = 0;
    size_t skipDerived = 0;
    bool found = false;
    for (size_t total = 1; total <= 2 * kWindow && !found; ++total) {
      // The lower bound keeps the skip in derived, total - a, within the window too: total 40
      // tries a from 8 to 32. On a tie the smaller source skip wins. Source "a12b" against "aXb"
      // resynchronizes with a = 2, giving origins 0, 1, 3, 4.
      for (size_t a = total > kWindow ? total - kWindow : 0; a <= total && a <= kWindow; ++a) {
        if (AgreeAt(source, i + a, derived, j + total - a)) {
          skipSource = a;
          skipDerived = total - a;
          found = true;
          break;
        }
      }
    }
    const uint32_t from = static_cast<uint32_t>(i < source.size() ? i : source.size());
    if (!found) {
      while (j < derived.size()) (*origins)[j++] = from;
      break;
    }
    for (size_t k = 0; k < skipDerived; ++k) (*origins)[j + k] = from;
    j += skipDerived;
    i += skipSource;
  }
}

}  // namespace yomiran
