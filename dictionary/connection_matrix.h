// The connection-cost matrix: the cost of a word of one part-of-speech id
// directly followed by a word of another, used in place in the MTXD section.
//
//   0  "MTX1"
//   4  u32 S, bytes of cell data, at least columns x rows x 2
//   8  i16 columns (left, preceding-word ids)
//   10 i16 rows (right, following-word ids)
//   12 rows x columns i16 costs, row r holding every left id for right id r
#ifndef YOMIRAN_DICTIONARY_CONNECTION_MATRIX_H_
#define YOMIRAN_DICTIONARY_CONNECTION_MATRIX_H_

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_view.h"

namespace yomiran {

// A cost for an id pair outside the matrix: only a damaged dictionary gives
// a word such an id, and the pair is then as unlikely as the matrix allows.
constexpr int16_t kOutsideMatrixCost = INT16_MAX;

struct ConnectionMatrix {
  // The cells follow the section's header, so the two bytes before them
  // can be read too (the wide predecessor search reads cells in pairs).
  const uint8_t* cells = nullptr;
  int16_t columns = 0;
  int16_t rows = 0;

  // The cost of left followed by right (15-bit part-of-speech ids).
  int16_t ConnectionCost(uint16_t left, uint16_t right) const {
    if (left >= columns || right >= rows) return kOutsideMatrixCost;
    return RowCost(Row(right), left);
  }

  // The row of right (below rows): the costs of every left id before it.
  const uint8_t* Row(uint16_t right) const {
    return cells + 2 * static_cast<size_t>(right) * static_cast<size_t>(columns);
  }
  // The cost of left (below columns) in a row.
  static int16_t RowCost(const uint8_t* row, uint16_t left) {
    return ReadI16(row + 2 * static_cast<size_t>(left));
  }
};

enum MatrixCode {
  kMatrixOk = 0,
  kMatrixNoMagic = 1,   // the body does not begin with "MTX1"
  kMatrixTooSmall = 2,  // S < columns x rows x 2, or the cells run past body
};

// Checks the MTXD body and fills the view; returns a MatrixCode.
int LoadConnectionMatrix(ByteView body, ConnectionMatrix* matrix);

// The MTXD body of columns x rows cells, row r holding the costs of every
// left id for right id r; S is the size of cells.
std::string EncodeConnectionMatrix(int16_t columns, int16_t rows,
                                   const std::vector<int16_t>& cells);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_CONNECTION_MATRIX_H_
