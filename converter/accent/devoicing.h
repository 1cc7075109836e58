// Devoiced vowels: marks the morae whose vowel is not voiced.
#ifndef YOMIRAN_CONVERTER_ACCENT_DEVOICING_H_
#define YOMIRAN_CONVERTER_ACCENT_DEVOICING_H_

#include "converter/accent/accent_phrase_record.h"

namespace yomiran {

// Replaces devoiceable morae by their devoiced codes: one followed by a mora
// with a voiceless onset (also across "+" and "/"), unless it carries its
// phrase's accent or the mora before it was itself such a candidate; and
// the last mora before a pause or sentence mark, restoring the mora before
// it when that one was devoiced.
void DevoiceVowels(AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_DEVOICING_H_
