#include "dictionary/connection_matrix.h"

#include <cstring>

#include "base/byte_writer.h"

namespace yomiran {

int LoadConnectionMatrix(ByteView body, ConnectionMatrix* matrix) {
  if (!body.Has(0, 4) || std::memcmp(body.data, "MTX1", 4) != 0)
    return kMatrixNoMagic;
  if (!body.Has(4, 8)) return kMatrixTooSmall;
  const uint32_t size = ReadU32(body.data + 4);
  const int16_t columns = ReadI16(body.data + 8);
  const int16_t rows = ReadI16(body.data + 10);
  matrix->cells = body.data + 12;
  matrix->columns = columns;
  matrix->rows = rows;
  // The product of the two signed dimensions, compared as unsigned 32-bit.
  // It is formed in 64 bits: -32768 x -32768 x 2 leaves the 32-bit range.
  const uint32_t needed = static_cast<uint32_t>(
      static_cast<int64_t>(columns) * static_cast<int64_t>(rows) * 2);
  if (size < needed) return kMatrixTooSmall;
  // Negative dimensions pass the comparison above but address no cell.
  if (columns < 0 || rows < 0) {
    matrix->columns = 0;
    matrix->rows = 0;
  }
  if (!body.Has(12, needed)) return kMatrixTooSmall;
  return kMatrixOk;
}

std::string EncodeConnectionMatrix(int16_t columns, int16_t rows,
                                   const std::vector<int16_t>& cells) {
  std::string out = "MTX1";
  AppendU32(&out, static_cast<uint32_t>(cells.size() * 2));
  AppendU16(&out, static_cast<uint16_t>(columns));
  AppendU16(&out, static_cast<uint16_t>(rows));
  for (int16_t cell : cells) AppendU16(&out, static_cast<uint16_t>(cell));
  return out;
}

}  // namespace yomiran
