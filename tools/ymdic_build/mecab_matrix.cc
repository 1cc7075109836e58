/*
 * Decodes matrix.bin into a MecabMatrix, keeping the cells in file order because MecabMatrix::Cost
 * computes its index for that order.
 */
#include "tools/ymdic_build/mecab_matrix.h"

#include "base/byte_view.h"

namespace yomiran {
namespace dicbuild {

Status ParseMecabMatrix(const std::string& bytes, MecabMatrix* matrix) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() < 4) return Status::Error("shorter than its header");
  matrix->leftSize = ReadU16(data);
  matrix->rightSize = ReadU16(data + 2);
  // Widened before multiplying, since two 16-bit sizes can have a product beyond int.
  const size_t cellCount = static_cast<size_t>(matrix->leftSize) * matrix->rightSize;
  // Sizes 2 and 3 need 4 + 2 * 6 = 16 bytes, and Cost(1, 2) then reads cell 1 + 2 * 2 = 5, the
  // last.
  if (bytes.size() != 4 + 2 * cellCount)
    return Status::Error("holds " + std::to_string(bytes.size()) + " bytes, expected " +
                         std::to_string(4 + 2 * cellCount) + " for " +
                         std::to_string(matrix->leftSize) + " x " +
                         std::to_string(matrix->rightSize) + " cells");
  matrix->cells.resize(cellCount);
  for (size_t i = 0; i < cellCount; ++i) matrix->cells[i] = ReadI16(data + 4 + 2 * i);
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
