// Accent phrase boundaries and pauses.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_

#include "converter/accent/accent_phrase_builder.h"

namespace yomiran {

// Sets joinKind and separator of every record, folds punctuation records
// into the separator of the record before them, and ends the sentence with
// "。". Needs at least two records.
void DecideBoundaries(const PhraseBuilderContext& context, AccentPhraseRecords* records);

// Turns the best-scored accent phrase boundary of every stretch of more than
// 20 morae without a pause into a pause. Runs after DecideBoundaries.
void InsertPauses(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_
