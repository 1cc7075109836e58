// Splits accent phrases of 16 morae or more at the weakest word joint.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_SPLITTER_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_SPLITTER_H_

#include <cstddef>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"

namespace yomiran {

// The index of the record after which the phrase of count records from
// first, totalMorae morae in all, is best cut, or -1 when no cut leaves 5
// morae or more after it. A joint scores the connection cost the analysis
// paid between its two words; the highest score wins, the earliest of equal
// ones. Two number words, a number and its counter, and a サ変 noun or
// suffix not followed by a 形容動詞語幹 noun are never cut apart.
int FindSplitPoint(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
                   size_t first, size_t count, int totalMorae);

// Gives separator "/" to the cut point of every accent phrase of 16 morae or
// more that has one; the part after the cut is then examined again.
void SplitLongPhrases(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_SPLITTER_H_
