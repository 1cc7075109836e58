// Puts the accent phrase records of a conversion together as its sentence:
// the phrases of morae and numbers that every output is rendered from.
#ifndef YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_
#define YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_

#include "converter/accent/accent_phrase_record.h"
#include "notation/phonetic_sentence.h"
#include "notation/phonetic_sentence_builder.h"

namespace yomiran {

// Fills *sentence (reusing its phrases) from records (text order), piece by
// piece as the phonetic string writes them: each record's number or its
// mora codes (a symbol code as the mark its text is, codes without text as
// nothing), the nucleus of each accent phrase after its accented mora
// (none when the accent falls on a code that is no mora: a silent code, a
// symbol, a code above 169) or after a number that carries it, and the
// mark of each record's separator. A nucleus that would be a phrase's
// second, and the separator kSeparatorSemicolon, which no phrase mark
// stands for, are left out.
void ComposeSentence(const AccentPhraseRecords& records, PhoneticSentence* sentence);

// The same for records that are one stretch of a longer text: their pieces
// go to builder after those of the stretches before them.
void AddToSentence(const AccentPhraseRecords& records, PhoneticSentenceBuilder* builder);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_SENTENCE_COMPOSER_H_
