// The text of one analysis with the category runs that start in it.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_CATEGORY_RUNS_H_
#define YOMIRAN_CONVERTER_ANALYSIS_CATEGORY_RUNS_H_

#include <cstddef>
#include <cstdint>

#include "converter/analysis/char_category.h"

namespace yomiran {

// A run from a position is the longest stretch of characters that all share
// a category with the first one and with each other. Asked for positions in
// increasing order, as the analysis does, the runs of a whole text cost time
// linear in its length: for every category bit the end of the stretch that
// carries it is remembered. Any order gives the same answers. The text is
// not owned and must outlive the object.
class CategoryRuns {
 public:
  CategoryRuns(const char16_t* text, size_t length) : text_(text), length_(length) {}

  const char16_t* text() const { return text_; }
  size_t length() const { return length_; }
  uint16_t CategoriesAt(size_t position) const {
    return CharCategories(text_[position]);
  }

  // The end (exclusive) of the run from position, which must lie inside the
  // text, cut at position + maxLength (maxLength > 0); shared receives the
  // categories that every character of the (cut) run has. A character whose
  // neighbour shares none of its categories is a run of its own.
  size_t RunEnd(size_t position, size_t maxLength, uint16_t* shared);

 private:
  // The first position at or after from whose categories lack bit.
  size_t StretchEnd(int bit, size_t from);

  const char16_t* text_;
  size_t length_;
  // For each category bit: every position in [from_, end_) has the bit and
  // end_ is the text's end or lacks it. from_ is SIZE_MAX while unknown.
  size_t from_[16] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX,
                      SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX,
                      SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
  size_t end_[16] = {};
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_CATEGORY_RUNS_H_
