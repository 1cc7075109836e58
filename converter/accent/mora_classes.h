// Classes of mora codes that devoicing tests (the devoiced codes and the
// morae that carry no nucleus are the notation's: notation/mora_code_table.h).
#ifndef YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_
#define YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_

#include <cstdint>

#include "notation/mora_code_table.h"

namespace yomiran {

// True for morae that begin with a voiceless consonant (the カ, サ, タ, ハ
// and パ rows with their palatal and other variants); a devoiceable mora
// before one of them loses its vowel.
bool HasVoicelessOnset(uint8_t code);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_MORA_CLASSES_H_
