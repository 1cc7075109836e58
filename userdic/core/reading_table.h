// The reading table: the kana spellings a user may write in a reading, and
// the mora code each stands for.
//
// 298 pairs, in this order: the canonical katakana text of every mora code
// 10-169 (the text of the mora-code table), in code order; the hiragana form
// of each of those texts that consists of katakana letters only, in code
// order (not ー, the nasal k-row with ゜, the devoiced morae with _); ヲ and
// を for code 14; the full-width hyphen-minus U+FF0D for code 152; the accent
// marks U+0027 and U+2019 for code 1.
//
// The table is built once, on first use, and never changes: the functions
// may run on any thread.
#ifndef YOMIRAN_USERDIC_CORE_READING_TABLE_H_
#define YOMIRAN_USERDIC_CORE_READING_TABLE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {

constexpr uint8_t kAccentMarkCode = 1;
// A reading holds at most this many morae.
constexpr int kMaxReadingMorae = 31;

struct ReadingPair {
  std::u16string text;
  uint8_t code;
};

// The pairs in table order.
const std::vector<ReadingPair>& ReadingTable();

// A reading as mora codes and the accent position (the number of morae in
// front of the last accent mark; 0 for none).
struct MoraReading {
  std::array<uint8_t, kMaxReadingMorae> codes = {};
  int count = 0;
  int accent = 0;
};

// Converts a reading, taking at each point the longest text that the
// reading continues with (no folding): a text of the table, or a spelling
// the system dictionary respells (notation/kana_respellings.h: ヴァ as バ, ヂ
// as ジ, クァ as カ, ..., in katakana or hiragana, but no small kana alone),
// which gives the codes of its respelling. Returns 0, or the Goiroku code
// 310 when no text matches at some point, or 311 when the reading has more
// than kMaxReadingMorae morae. Accent marks are not morae.
int ConvertReading(std::u16string_view reading, MoraReading* result);

// The spelling of a mora code in an exported reading: the text of the first
// pair with that code (katakana for 10-169, "'" for 1), or ア for a code the
// table does not hold.
std::u16string_view ReadingTextOf(uint8_t code);

}  // namespace yomiran

#endif  // YOMIRAN_USERDIC_CORE_READING_TABLE_H_
