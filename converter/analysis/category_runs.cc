#include "converter/analysis/category_runs.h"

#include <algorithm>

namespace yomiran {

size_t CategoryRuns::RunEnd(size_t position, size_t maxLength, uint16_t* shared) {
  const uint16_t categories = CategoriesAt(position);
  // The run goes on while at least one of the first character's categories
  // is carried by every character so far: it ends where the longest of
  // their stretches ends, and keeps the categories whose stretches reach
  // that far. (The second lookup of a stretch is answered from memory.)
  size_t end = position + 1;
  for (uint64_t bits = categories; bits != 0; bits &= bits - 1)
    end = std::max(end, StretchEnd(LowestBit(bits), position + 1));
  end = std::min(end, position + maxLength);
  *shared = 0;
  for (uint64_t bits = categories; bits != 0; bits &= bits - 1) {
    const int bit = LowestBit(bits);
    if (StretchEnd(bit, position + 1) >= end) *shared |= static_cast<uint16_t>(1u << bit);
  }
  return end;
}

size_t CategoryRuns::StretchEnd(int bit, size_t from) {
  if (from_[bit] <= from && from <= end_[bit]) return end_[bit];
  size_t end = from;
  while (end < length_ && (CategoriesAt(end) >> bit & 1) != 0) ++end;
  from_[bit] = from;
  end_[bit] = end;
  return end;
}

}  // namespace yomiran
