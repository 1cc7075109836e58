// The two score tables that rate an accent phrase boundary as a place for a
// pause: how natural a breath is between the word before it and the word
// after it, from 0 (never) to 255. Constant data, safe to read from any
// thread.
#ifndef YOMIRAN_CONVERTER_ACCENT_PAUSE_TABLES_H_
#define YOMIRAN_CONVERTER_ACCENT_PAUSE_TABLES_H_

#include <cstdint>
#include <vector>

#include "dictionary/pos_class.h"

namespace yomiran {

// The tables have a column per part-of-speech class.
constexpr int kPauseTableClasses = kPosClassCount;

// Scores of a boundary after a case particle (kCaseParticleClass), by the
// particle's row and the class of the word after it.
struct ParticlePauseTable {
  static constexpr int kRows = 8;

  // The row of a particle with these mora codes: 1 ガ, 2 ニ, 3 ヲ (read オ),
  // 4 デ, 5 ヘ (read エ), 6 カラ, 7 ヨリ, 0 any other reading.
  static int RowOf(const std::vector<uint8_t>& codes);

  // The score, 0 for an unlisted cell and for a row or class outside the
  // table.
  static int Score(int row, int rightClass);
};

// Scores of a boundary between any other word and the word after it, by
// whether the left word is a continuative form, the left class and the
// right class.
struct ClassPairPauseTable {
  // The score, 0 for an unlisted cell and for a class outside the table.
  static int Score(bool continuative, int leftClass, int rightClass);
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PAUSE_TABLES_H_
