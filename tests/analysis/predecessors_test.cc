#include "converter/analysis/predecessors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dictionary/connection_matrix.h"

namespace yomiran {
namespace {

// A matrix of random cells over the whole 16-bit range, held in a buffer
// of exactly the section's size, so that a read past it is seen by the
// address sanitizer.
class PredecessorsTest : public ::testing::Test {
 protected:
  static constexpr int16_t kIds = 40;

  void SetUp() override {
    std::vector<int16_t> cells(kIds * kIds);
    for (int16_t& cell : cells) cell = static_cast<int16_t>(random_() & 0xFFFF);
    // Ties: a few rows cost the same from every left id.
    for (int16_t left = 0; left < kIds; ++left) cells[3 * kIds + left] = 7;
    const std::string body = EncodeConnectionMatrix(kIds, kIds, cells);
    bytes_.assign(body.begin(), body.end());
    ASSERT_EQ(LoadConnectionMatrix(ByteView{bytes_.data(), bytes_.size()}, &matrix_), kMatrixOk);
  }

  // count nodes with path costs base + a random offset below spread, each
  // with the token of a random left id below leftIds; linked along
  // endNext, first node first.
  LatticeNode* MakeList(size_t count, int64_t base, int64_t spread, uint16_t leftIds) {
    nodes_.assign(count, LatticeNode());
    tokens_.assign(count, std::vector<uint8_t>(7, 0));
    for (size_t i = 0; i < count; ++i) {
      const uint16_t left = static_cast<uint16_t>(random_() % leftIds);
      tokens_[i][0] = static_cast<uint8_t>(left);
      tokens_[i][1] = static_cast<uint8_t>(left >> 8);
      nodes_[i].token = tokens_[i].data();
      nodes_[i].pathCost = base + static_cast<int64_t>(random_() % static_cast<uint64_t>(spread));
      nodes_[i].endNext = i + 1 < count ? &nodes_[i + 1] : nullptr;
    }
    return count == 0 ? nullptr : &nodes_[0];
  }

  // The first node with the lowest path cost plus connection cost, found
  // by the plainest loop.
  const LatticeNode* Reference(uint16_t right, int64_t* cost) const {
    const LatticeNode* best = nullptr;
    for (const LatticeNode& node : nodes_) {
      const uint16_t left = static_cast<uint16_t>(node.token[0] | node.token[1] << 8);
      const int64_t sum = node.pathCost + matrix_.ConnectionCost(left, right);
      if (best == nullptr || sum < *cost) {
        best = &node;
        *cost = sum;
      }
    }
    return best;
  }

  std::mt19937_64 random_{20270102};
  std::vector<uint8_t> bytes_;
  ConnectionMatrix matrix_;
  std::vector<LatticeNode> nodes_;
  std::vector<std::vector<uint8_t>> tokens_;
};

TEST_F(PredecessorsTest, EverySearchChoosesTheFirstCheapestPredecessor) {
  struct Case {
    const char* what;
    std::vector<size_t> counts;
    int64_t base, spread;
    uint16_t leftIds;  // above kIds: some lie outside the matrix
  };
  const Case cases[] = {
      {"one at a time and eight at a time, with and without padding",
       {1, 2, 7, 8, 9, 15, 16, 17, 40, 127, 128}, 1000, 30000, kIds},
      {"many equal sums", {9, 24, 64}, 5, 3, kIds},
      {"path costs beyond 32 bits", {12, 33}, int64_t{1} << 40, 5000000, kIds},
      {"path costs too far apart for keys", {10, 20}, 0, int64_t{1} << 26, kIds},
      {"more predecessors than keys", {129, 200}, 0, 40000, kIds},
      {"left ids outside the matrix", {5, 20}, 0, 30000, kIds + 3},
  };
  for (const Case& c : cases) {
    for (const size_t count : c.counts) {
      for (int trial = 0; trial < 20; ++trial) {
        LatticeNode* const list = MakeList(count, c.base, c.spread, c.leftIds);
        Predecessors wide, oneByOne(false);
        wide.Fill(list, matrix_);
        oneByOne.Fill(list, matrix_);
        // Right ids outside the matrix too, the last row, the row of ties.
        const uint16_t rights[] = {0, 3, 17, kIds - 1, kIds, kIds + 5};
        for (const uint16_t right : rights) {
          int64_t expected = 0, wideCost = 0, oneCost = 0;
          const LatticeNode* best = Reference(right, &expected);
          SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(count) +
                       " predecessors, right id " + std::to_string(right));
          EXPECT_EQ(wide.Cheapest(matrix_, right, &wideCost), best);
          EXPECT_EQ(wideCost, expected);
          EXPECT_EQ(oneByOne.Cheapest(matrix_, right, &oneCost), best);
          EXPECT_EQ(oneCost, expected);
        }
      }
    }
  }
}

TEST_F(PredecessorsTest, AnEmptyEndListHasNoPredecessor) {
  Predecessors predecessors;
  predecessors.Fill(MakeList(20, 0, 100, kIds), matrix_);
  EXPECT_FALSE(predecessors.empty());
  predecessors.Fill(nullptr, matrix_);
  EXPECT_TRUE(predecessors.empty());
}

}  // namespace
}  // namespace yomiran
