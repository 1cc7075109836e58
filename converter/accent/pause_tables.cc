/*
 * Finds pause scores by folding row and class into one integer key and binary searching cells
 * sorted by that key.
 */
#include "converter/accent/pause_tables.h"

#include <algorithm>
#include <cstddef>

#include "converter/accent/pause_score_cells.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

template <typename Cell>
int FindScore(const Cell* cells, size_t count, int key) {
  const Cell* end = cells + count;
  const Cell* found = std::lower_bound(cells, end, key, [](const Cell& cell, int wanted) {
    return pause_scores::KeyOf(cell) < wanted;
  });
  // lower_bound stops at the first key not below the wanted one, which may belong to another cell,
  // so equality is checked too.
  return found != end && pause_scores::KeyOf(*found) == key ? found->score : 0;
}

bool IsClass(int posClass) { return posClass >= 0 && posClass < kPauseTableClasses; }

}  // namespace

int ParticlePauseTable::RowOf(const std::vector<uint8_t>& codes) {
  if (codes.size() == 1) {
    switch (codes[0]) {
      case kMoraGa: return 1;
      case kMoraNi: return 2;
      case kMoraO: return 3;
      case kMoraDe: return 4;
      case kMoraE: return 5;
    }
  } else if (codes.size() == 2) {
    if (codes[0] == kMoraKa && codes[1] == kMoraRa) return 6;
    if (codes[0] == kMoraYo && codes[1] == kMoraRi) return 7;
  }
  return 0;
}

int ParticlePauseTable::Score(int row, int rightClass) {
  // Without the range checks, a class equal to kPauseTableClasses in row 1 would share its key
  // with class 0 of row 2.
  if (row < 0 || row >= kRows || !IsClass(rightClass)) return 0;
  return FindScore(pause_scores::kParticleCells, pause_scores::kParticleCellCount,
                   row * kPauseTableClasses + rightClass);
}

int ClassPairPauseTable::Score(bool continuative, int leftClass, int rightClass) {
  if (!IsClass(leftClass) || !IsClass(rightClass)) return 0;
  // Continuative rows follow the plain ones, the same layout that KeyOf gives a ClassPairCell.
  const int row = (continuative ? kPauseTableClasses : 0) + leftClass;
  return FindScore(pause_scores::kClassPairCells, pause_scores::kClassPairCellCount,
                   row * kPauseTableClasses + rightClass);
}

}  // namespace yomiran
