// The mora codes: the one definition of the phonetic notation.
//
// A mora code is one byte: 0-9 symbols and pauses, 10-152 morae, 153-169
// devoiced morae. Readings are stored and carried as these codes everywhere:
// in token records, reading fragments and compiled user dictionaries.
#ifndef YOMIRAN_NOTATION_MORA_CODE_TABLE_H_
#define YOMIRAN_NOTATION_MORA_CODE_TABLE_H_

#include <cstdint>
#include <string_view>

namespace yomiran {

constexpr int kMoraCodeCount = 170;
constexpr uint8_t kFirstMoraCode = 10;
constexpr uint8_t kLastMoraCode = 169;

// The symbols: a punctuation word's reading is one of them.
constexpr uint8_t kSlashCode = 4;     // "/": a space, a phrase boundary
constexpr uint8_t kSilentCode = 5;    // no text: a separator inside a number
constexpr uint8_t kCommaCode = 7;     // "、"
constexpr uint8_t kPeriodCode = 8;    // "。"
constexpr uint8_t kQuestionCode = 9;  // "？"
constexpr uint8_t kLastSymbolCode = 9;

// The morae that the rules name. The vowels ア to オ have consecutive codes.
constexpr uint8_t kMoraA = 10;
constexpr uint8_t kMoraI = 11;
constexpr uint8_t kMoraU = 12;
constexpr uint8_t kMoraE = 13;
constexpr uint8_t kMoraO = 14;
constexpr uint8_t kMoraKa = 15;
constexpr uint8_t kMoraNi = 31;
constexpr uint8_t kMoraRa = 44;
constexpr uint8_t kMoraRi = 45;
constexpr uint8_t kMoraGa = 54;
constexpr uint8_t kMoraDe = 65;
constexpr uint8_t kMoraYo = 82;
constexpr uint8_t kMoraN = 150;          // ン
constexpr uint8_t kMoraSmallTsu = 151;   // ッ
constexpr uint8_t kLongVowelCode = 152;  // ー
// The devoiced morae: 153 to kLastMoraCode.
constexpr uint8_t kFirstDevoicedCode = 153;

// The text of a code: empty for 0, 1, 2, 3 and 5, a mark for 4 and 6-9, one
// to three UTF-16 units for 10-169. A code from 170 on is no part of the
// notation (only a damaged dictionary holds one) and has the empty text.
std::u16string_view MoraText(uint8_t code);

// The vowel (the code of ア, イ, ウ, エ or オ) that a mora code ends in, or 0
// for codes without one (marks, ン, ッ, ー). Devoiced morae keep the vowel
// of their mora.
uint8_t MoraVowel(uint8_t code);

// ン, ッ and ー: morae that cannot carry the fall of an accent.
inline bool IsSpecialMora(uint8_t code) { return code >= kMoraN && code <= kLongVowelCode; }

// Where a nucleus (1-based) that lands on nucleusCode stands: one mora to
// the left when that mora is ン, ッ or ー and a mora precedes it, where it is
// otherwise. Every placement of a nucleus (a word's, a counter's, a spoken
// number's) goes through this one rule.
inline int NucleusOffSpecialMora(int nucleus, uint8_t nucleusCode) {
  return nucleus > 1 && IsSpecialMora(nucleusCode) ? nucleus - 1 : nucleus;
}

// The devoiced code (153-169) of a devoiceable mora, or 0 when the mora has
// no devoiced form.
uint8_t DevoicedCode(uint8_t code);

// The mora of a devoiced code; any other code is returned unchanged.
uint8_t UndevoicedCode(uint8_t code);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_MORA_CODE_TABLE_H_
