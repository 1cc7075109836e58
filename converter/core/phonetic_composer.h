// Writes accent phrase records as the phonetic symbol string.
#ifndef YOMIRAN_CONVERTER_CORE_PHONETIC_COMPOSER_H_
#define YOMIRAN_CONVERTER_CORE_PHONETIC_COMPOSER_H_

#include <string>

#include "converter/accent/accent_phrase_record.h"

namespace yomiran {

// Appends the phonetic string of records (text order) to result: each
// record's verbatim text or the texts of its mora codes, "'" after the
// accented mora of each accent phrase (none when the accent falls on a code
// that is no mora: a silent code, a symbol, a code above 169), and the mark
// of its separator.
void ComposePhonetic(const AccentPhraseRecords& records,
                     std::u16string* result);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_PHONETIC_COMPOSER_H_
