// Accent combination inside an accent phrase.
#ifndef YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_
#define YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_

#include "converter/accent/accent_phrase_builder.h"

namespace yomiran {

// Sets the accent of every accent phrase's first record from the words of
// the phrase; may set separator 1 or 2 on a record whose separator was 0.
void CombineAccents(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_
