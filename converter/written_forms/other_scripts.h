// Letters of other scripts that the dictionaries have no words for, Hangul
// and Cyrillic, written in Latin letters (the usual romanizations), so that
// the Latin-letter reading gives them a reading instead of none.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_OTHER_SCRIPTS_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_OTHER_SCRIPTS_H_

#include <string>

namespace yomiran {

// Appends the Latin letters of c (full-width capitals) to out and returns
// true when c is a Hangul syllable or a Cyrillic letter; false, appending
// nothing, otherwise.
bool AppendRomanized(char16_t c, std::u16string* out);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_OTHER_SCRIPTS_H_
