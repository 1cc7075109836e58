#include "converter/analysis/predecessors.h"

#include "dictionary/token_record.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define YOMIRAN_WIDE_SEARCH 1
#include <immintrin.h>
#endif

namespace yomiran {
namespace {

// A key is 128 times a relative path cost plus the predecessor's place.
constexpr int kPlaceBits = 7;
constexpr int32_t kKeyScale = 1 << kPlaceBits;
constexpr size_t kMostKeyed = kKeyScale;
// Relative path costs up to this size keep every key plus 128 times a cell
// inside the 32-bit range and below the padding.
constexpr int64_t kWidestRelativeCost = int64_t{1} << 23;
// The key of the padding after the last predecessor: above every real key
// plus 128 times a cell, and it stays inside the 32-bit range with one.
constexpr int32_t kPaddingKey = 0x7F000000;
// Eight keys a step in the wide search.
constexpr size_t kWidth = 8;

// The first of count predecessors (at least one) with the lowest
// pathCost(i) + connection(i), and that sum. Which is cheaper follows no
// pattern a branch predictor could learn, so the loop selects without
// branching (conditional moves): with a branch, a quarter of the whole
// analysis went to mispredictions.
template <typename Connection>
size_t CheapestOneByOne(const int64_t* pathCosts, size_t count, Connection connection,
                        int64_t* cost) {
  int64_t bestCost = pathCosts[0] + connection(0);
  size_t best = 0;
  for (size_t i = 1; i < count; ++i) {
    const int64_t sum = pathCosts[i] + connection(i);
    const bool lower = sum < bestCost;
    bestCost = lower ? sum : bestCost;
    best = lower ? i : best;
  }
  *cost = bestCost;
  return best;
}

#if defined(YOMIRAN_WIDE_SEARCH)

bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2") != 0; }

// The lowest of padded keys (a multiple of eight) plus 128 times their
// cells in row.
//
// A cell is the upper half of the 32 bits that end two bytes after it: the
// gather reads from row - 2, which stays inside the matrix section since its
// header lies before the first row.
__attribute__((target("avx2"))) int32_t LowestKeyEightAtATime(const int32_t* keys,
                                                               const int32_t* leftIds,
                                                               size_t padded, const uint8_t* row) {
  const int* const cellWords = reinterpret_cast<const int*>(row - 2);
  __m256i lowest = _mm256_set1_epi32(INT32_MAX);
  for (size_t i = 0; i < padded; i += kWidth) {
    const __m256i lefts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(leftIds + i));
    const __m256i cells = _mm256_srai_epi32(_mm256_i32gather_epi32(cellWords, lefts, 2), 16);
    const __m256i sums =
        _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + i)),
                         _mm256_slli_epi32(cells, kPlaceBits));
    lowest = _mm256_min_epi32(lowest, sums);
  }
  lowest = _mm256_min_epi32(lowest, _mm256_permute2x128_si256(lowest, lowest, 1));
  lowest = _mm256_min_epi32(lowest, _mm256_shuffle_epi32(lowest, _MM_SHUFFLE(1, 0, 3, 2)));
  lowest = _mm256_min_epi32(lowest, _mm256_shuffle_epi32(lowest, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm256_cvtsi256_si32(lowest);
}

#else

bool ProcessorHasAvx2() { return false; }

#endif

}  // namespace

Predecessors::Predecessors(bool wide) : wideAllowed_(wide && ProcessorHasAvx2()) {}

void Predecessors::Grow() {
  const size_t capacity = nodes_.empty() ? 64 : 2 * nodes_.size();
  nodes_.resize(capacity);
  leftIds_.resize(capacity);
  pathCosts_.resize(capacity);
}

void Predecessors::Fill(LatticeNode* endList, const ConnectionMatrix& matrix) {
  size_t count = 0;
  uint16_t highestLeftId = 0;
  size_t room = nodes_.size();
  LatticeNode** nodes = nodes_.data();
  int32_t* lefts = leftIds_.data();
  int64_t* pathCosts = pathCosts_.data();
  for (LatticeNode* node = endList; node != nullptr; node = node->endNext, ++count) {
    // Room for this one and the padding after it.
    if (count + kWidth > room) {
      Grow();
      room = nodes_.size();
      nodes = nodes_.data();
      lefts = leftIds_.data();
      pathCosts = pathCosts_.data();
    }
    const uint16_t left = TokenRecord(node->token).posId();
    nodes[count] = node;
    lefts[count] = left;
    pathCosts[count] = node->pathCost;
    highestLeftId = left > highestLeftId ? left : highestLeftId;
  }
  count_ = count;
  leftsInMatrix_ = highestLeftId < matrix.columns;
  wide_ = wideAllowed_ && leftsInMatrix_ && count > kWidth && count <= kMostKeyed &&
          MakeKeys();
}

bool Predecessors::MakeKeys() {
  const size_t count = count_;
  const int64_t base = pathCosts_[0];
  if (keys_.size() < nodes_.size()) keys_.resize(nodes_.size());
  int32_t* const keys = keys_.data();
  const int64_t* const pathCosts = pathCosts_.data();
  bool fit = true;
  for (size_t i = 0; i < count; ++i) {
    const int64_t relative = pathCosts[i] - base;
    fit = fit && static_cast<uint64_t>(relative + kWidestRelativeCost) <=
                     static_cast<uint64_t>(2 * kWidestRelativeCost);
    keys[i] = static_cast<int32_t>(relative * kKeyScale + static_cast<int64_t>(i));
  }
  size_t padded = count;
  for (; padded % kWidth != 0; ++padded) {
    leftIds_[padded] = 0;
    keys[padded] = kPaddingKey;
  }
  padded_ = padded;
  baseCost_ = base;
  return fit;
}

void Predecessors::Release() {
  std::vector<LatticeNode*>().swap(nodes_);
  std::vector<int32_t>().swap(leftIds_);
  std::vector<int64_t>().swap(pathCosts_);
  std::vector<int32_t>().swap(keys_);
  count_ = 0;
  wide_ = false;
}

LatticeNode* Predecessors::Cheapest(const ConnectionMatrix& matrix, uint16_t right,
                                    int64_t* cost) const {
#if defined(YOMIRAN_WIDE_SEARCH)
  if (wide_ && right < matrix.rows) {
    const int32_t key =
        LowestKeyEightAtATime(keys_.data(), leftIds_.data(), padded_, matrix.Row(right));
    // The key's lowest bits are the place, the rest the sum (the shift is
    // arithmetic, rounding down).
    *cost = baseCost_ + (key >> kPlaceBits);
    return nodes_[static_cast<size_t>(key & (kKeyScale - 1))];
  }
#endif
  const int32_t* const lefts = leftIds_.data();
  size_t best;
  if (leftsInMatrix_ && right < matrix.rows) {
    const uint8_t* row = matrix.Row(right);
    best = CheapestOneByOne(pathCosts_.data(), count_, [row, lefts](size_t i) {
      return ConnectionMatrix::RowCost(row, static_cast<uint16_t>(lefts[i]));
    }, cost);
  } else {
    best = CheapestOneByOne(pathCosts_.data(), count_, [&matrix, right, lefts](size_t i) {
      return matrix.ConnectionCost(static_cast<uint16_t>(lefts[i]), right);
    }, cost);
  }
  return nodes_[best];
}

}  // namespace yomiran
