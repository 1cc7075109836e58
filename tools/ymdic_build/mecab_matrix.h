// MeCab's compiled connection costs, matrix.bin: u16 left size, u16 right
// size, then left size x right size signed 16-bit costs. The cost of a word
// followed by another is cell[left word's right id + left size x right
// word's left id].
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_MATRIX_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_MATRIX_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

struct MecabMatrix {
  uint16_t leftSize = 0;
  uint16_t rightSize = 0;
  std::vector<int16_t> cells;

  // The cost of a word whose right id is previousRightId followed by a word
  // whose left id is nextLeftId; both must be below their sizes.
  int16_t Cost(uint16_t previousRightId, uint16_t nextLeftId) const {
    return cells[previousRightId + static_cast<size_t>(leftSize) * nextLeftId];
  }
};

// Decodes bytes; fails when the size is not exactly header plus cells.
Status ParseMecabMatrix(const std::string& bytes, MecabMatrix* matrix);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_MECAB_MATRIX_H_
