// Classes of mora codes that accent placement and devoicing test.
#ifndef YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_
#define YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_

#include <cstdint>

#include "notation/mora_code_table.h"

namespace yomiran {

// ン, ッ and ー: morae that cannot carry the fall of an accent.
inline bool IsSpecialMora(uint8_t code) { return code >= kMoraN && code <= kLongVowelCode; }

// True for morae that begin with a voiceless consonant (the カ, サ, タ, ハ
// and パ rows with their palatal and other variants); a devoiceable mora
// before one of them loses its vowel.
bool HasVoicelessOnset(uint8_t code);

// The devoiced code (153-169) of a devoiceable mora, or 0 when the mora has
// no devoiced form.
uint8_t DevoicedCode(uint8_t code);

// The mora of a devoiced code; any other code is returned unchanged.
uint8_t UndevoicedCode(uint8_t code);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_
