// The nodes that end at one text position, laid out side by side for the
// search of the cheapest predecessor of every node that starts there.
//
// Every candidate of a position scans all of them, so this is where the
// analysis spends much of its time. Where the processor has AVX2 (asked at
// run time) and there are more than eight predecessors, the search takes
// eight a step, their matrix cells gathered at once. Each predecessor then
// has a 32-bit key: its path cost less the first predecessor's, times 128,
// plus its place. The key plus 128 times a cell orders the predecessors as
// their sums do, the first of equal sums lowest, so one minimum gives both
// the cheapest predecessor and its sum. Otherwise the search sums in 64
// bits, one at a time. Both choose the same predecessor.
#ifndef YOMIRAN_CONVERTER_ANALYSIS_PREDECESSORS_H_
#define YOMIRAN_CONVERTER_ANALYSIS_PREDECESSORS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "converter/analysis/lattice_node.h"
#include "dictionary/connection_matrix.h"

namespace yomiran {

// One per analyzer; filled and searched by one thread at a time. Holds
// pointers to the nodes it is given, which it does not own.
class Predecessors {
 public:
  // With wide false, the search takes one predecessor at a time even where
  // the processor has AVX2 (for tests that compare the two).
  explicit Predecessors(bool wide = true);

  // Takes the nodes of endList (along endNext), in that order, as the
  // predecessors of the searches over matrix; forgets those before.
  void Fill(LatticeNode* endList, const ConnectionMatrix& matrix);

  bool empty() const { return count_ == 0; }

  // Frees the storage.
  void Release();

  // The first predecessor in end-list order (at least one) with the lowest
  // path cost plus the cost of its left id followed by right in the matrix
  // given to Fill, and that sum in *cost. An id outside the matrix costs
  // kOutsideMatrixCost.
  LatticeNode* Cheapest(const ConnectionMatrix& matrix, uint16_t right, int64_t* cost) const;

 private:
  // Makes room for at least one more predecessor, and the padding after it.
  void Grow();

  // Makes the keys of the wide search and pads them and the left ids to
  // a multiple of eight; false when a relative path cost does not fit.
  bool MakeKeys();

  // The predecessors, their left ids and path costs, and for the wide
  // search their keys, with room for padding to a multiple of eight.
  std::vector<LatticeNode*> nodes_;
  std::vector<int32_t> leftIds_;
  std::vector<int64_t> pathCosts_;
  std::vector<int32_t> keys_;
  size_t count_ = 0;
  size_t padded_ = 0;     // count_ rounded up to a multiple of eight
  int64_t baseCost_ = 0;  // the path cost of the first predecessor
  // Whether every left id is inside the matrix given to Fill.
  bool leftsInMatrix_ = false;
  // Whether the processor has AVX2 and the wide search was not turned off;
  // wide_: and the predecessors given to Fill are searched eight at a time.
  bool wideAllowed_;
  bool wide_ = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_PREDECESSORS_H_
