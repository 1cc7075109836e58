// Where a long text is cut for the analysis, so that a text of any length
// is converted with working memory of a bounded size: the lattice and the
// records of one stretch at a time.
#ifndef YOMIRAN_CONVERTER_CORE_TEXT_STRETCHES_H_
#define YOMIRAN_CONVERTER_CORE_TEXT_STRETCHES_H_

#include <cstddef>
#include <string_view>

namespace yomiran {

// The longest stretch of text analysed at once. Texts of ordinary length
// (a sentence, a paragraph) are one stretch and convert as they always did.
constexpr size_t kMaxStretchUnits = 4096;

// The end of the stretch that begins at begin: the end of text when what
// is left is at most kMaxStretchUnits long; otherwise the last safe cut in
// the second half of the longest stretch: after a sentence mark, else after
// a comma, else after a space, else between two characters of different
// scripts, else at the longest length (never inside a surrogate pair).
size_t StretchEnd(std::u16string_view text, size_t begin);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_TEXT_STRETCHES_H_
