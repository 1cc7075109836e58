// The listed cells of the two pause score tables (pause_tables.h), made at
// build time from pause_after_particles.tsv and pause_between_words.tsv by
// pause_scores.cmake. Constant data, safe to read from any thread.
#ifndef YOMIRAN_CONVERTER_ACCENT_PAUSE_SCORE_CELLS_H_
#define YOMIRAN_CONVERTER_ACCENT_PAUSE_SCORE_CELLS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dictionary/pos_class.h"

namespace yomiran {
namespace pause_scores {

struct ParticleCell {
  uint8_t row;
  uint8_t rightClass;
  uint8_t score;
};

struct ClassPairCell {
  uint8_t continuative;
  uint8_t leftClass;
  uint8_t rightClass;
  uint8_t score;
};

constexpr int KeyOf(const ParticleCell& cell) {
  return cell.row * kPosClassCount + cell.rightClass;
}

constexpr int KeyOf(const ClassPairCell& cell) {
  return (cell.continuative * kPosClassCount + cell.leftClass) * kPosClassCount +
         cell.rightClass;
}

// Lookups search the cells by key: the tables' rows sorted by it.
template <typename Cell, size_t N>
constexpr std::array<Cell, N> Sorted(const Cell (&cells)[N]) {
  std::array<Cell, N> sorted{};
  for (size_t i = 0; i < N; ++i) {
    size_t j = i;
    for (; j > 0 && KeyOf(sorted[j - 1]) > KeyOf(cells[i]); --j) sorted[j] = sorted[j - 1];
    sorted[j] = cells[i];
  }
  return sorted;
}

// Whether no key of sorted cells repeats.
template <typename Cell, size_t N>
constexpr bool EachCellOnce(const std::array<Cell, N>& sorted) {
  for (size_t i = 1; i < N; ++i) {
    if (KeyOf(sorted[i - 1]) == KeyOf(sorted[i])) return false;
  }
  return true;
}

// The names the tables use, as their byte values. A name they do not know
// stops the build where the generated table names it.
constexpr uint8_t ClassByte(std::string_view name) {
  const PosClass posClass = PosClassNamed(name);
  return posClass != kNoPosClass ? static_cast<uint8_t>(posClass)
                                 : throw "a class that pos-id.def does not name";
}

constexpr uint8_t ParticleRowByte(std::string_view particle) {
  constexpr std::string_view kRows[] = {"*", "が", "に", "を", "で", "へ", "から", "より"};
  for (size_t row = 0; row < sizeof kRows / sizeof kRows[0]; ++row)
    if (kRows[row] == particle) return static_cast<uint8_t>(row);
  throw "a particle without a row";
}

constexpr uint8_t ContinuativeByte(std::string_view flag) {
  return flag == "no" ? 0 : flag == "yes" ? 1 : throw "continuative is neither yes nor no";
}

constexpr uint8_t ScoreByte(int score) {
  return score >= 0 && score <= 255 ? static_cast<uint8_t>(score)
                                    : throw "a score outside 0-255";
}

// The cells in ascending key order.
extern const ParticleCell* const kParticleCells;
extern const size_t kParticleCellCount;
extern const ClassPairCell* const kClassPairCells;
extern const size_t kClassPairCellCount;

}  // namespace pause_scores
}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PAUSE_SCORE_CELLS_H_
