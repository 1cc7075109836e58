#include "dictionary/connection_matrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/pos_table.h"

namespace yomiran {
namespace {

// The body in a buffer of exactly its size, so that a read past it is seen
// by the address sanitizer.
std::vector<uint8_t> Bytes(const std::string& body) {
  return std::vector<uint8_t>(body.begin(), body.end());
}

ByteView View(const std::vector<uint8_t>& bytes) {
  return ByteView{bytes.data(), bytes.size()};
}

void SetSizeField(std::vector<uint8_t>* body, uint32_t size) {
  for (int i = 0; i < 4; ++i) (*body)[4 + i] = static_cast<uint8_t>(size >> (8 * i));
}

TEST(ConnectionMatrixTest, CostOfLeftThenRightIsInRowRightColumnLeft) {
  // 3 left ids, 2 right ids.
  const std::vector<uint8_t> body =
      Bytes(EncodeConnectionMatrix(3, 2, {10, 11, 12, 20, 21, -22}));
  ConnectionMatrix matrix;
  ASSERT_EQ(LoadConnectionMatrix(View(body), &matrix), kMatrixOk);
  struct Case {
    uint16_t left, right;
    int16_t cost;
  };
  const Case cases[] = {
      {0, 0, 10}, {2, 0, 12}, {0, 1, 20}, {2, 1, -22},
      // Ids beyond the matrix are never looked up in it.
      {3, 0, kOutsideMatrixCost}, {0, 2, kOutsideMatrixCost},
      {0x7FFF, 0x7FFF, kOutsideMatrixCost},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matrix.ConnectionCost(c.left, c.right), c.cost) << c.left << "," << c.right;
}

TEST(ConnectionMatrixTest, SizeFieldMustCoverTheCells) {
  std::vector<uint8_t> body = Bytes(EncodeConnectionMatrix(3, 2, {1, 2, 3, 4, 5, 6}));
  ConnectionMatrix matrix;
  SetSizeField(&body, 12);
  EXPECT_EQ(LoadConnectionMatrix(View(body), &matrix), kMatrixOk);
  SetSizeField(&body, 11);
  EXPECT_EQ(LoadConnectionMatrix(View(body), &matrix), kMatrixTooSmall);
  body[0] = 'X';
  EXPECT_EQ(LoadConnectionMatrix(View(body), &matrix), kMatrixNoMagic);
}

TEST(ConnectionMatrixTest, NegativeDimensionsAddressNoCell) {
  // -32768 x -32768 x 2 is 2^31: compared as unsigned 32-bit, not overflowed.
  std::vector<uint8_t> body = Bytes(EncodeConnectionMatrix(0, 0, {}));
  body[8] = 0x00, body[9] = 0x80;    // columns -32768
  body[10] = 0x00, body[11] = 0x80;  // rows -32768
  SetSizeField(&body, 0x80000000u);
  ConnectionMatrix matrix;
  EXPECT_EQ(LoadConnectionMatrix(View(body), &matrix), kMatrixTooSmall);
  // A caller's image comes without a size: the body is trusted.
  const ByteView unbounded{body.data(), ByteView::kUnbounded};
  EXPECT_EQ(LoadConnectionMatrix(unbounded, &matrix), kMatrixOk);
  EXPECT_EQ(matrix.ConnectionCost(0, 0), kOutsideMatrixCost);
}

TEST(PosTableTest, IdsFromTheCountOnHaveNoClass) {
  const std::string body = EncodePosTable({}, {0, 38, 69});
  const PosTable table(ViewOf(body));
  EXPECT_EQ(table.count(), 3);
  EXPECT_EQ(table.ClassOf(1), 38);
  EXPECT_EQ(table.ClassOf(2), 69);
  EXPECT_EQ(table.ClassOf(3), kNoPosClass);
}

}  // namespace
}  // namespace yomiran
