// Accent combination inside an accent phrase.
//
// Every word after the first of a phrase gets a rule code (SelectRule) from
// its accent-combination attributes and the word before it; the code's
// effect moves the fall of the phrase, kept in the accent of the phrase's
// first record, or splits the phrase before the word.
#ifndef YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_
#define YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_

#include <cstdint>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"

namespace yomiran {

// The rule code (accent_rule.h) for cur attached to prev: prev's own first
// code when it decides for the next word, else the first of cur's
// attributes whose condition prev meets (a kAfterVerb attribute met only
// through the particle range counts unless a later one is met), else
// kRuleIfFlatFallAt0 for a particle after a particle or auxiliary, else
// kRuleVerbDefault for a verb or adjective, else kRuleDefault.
int SelectRule(const PhraseBuilderContext& context, const AccentPhraseRecord& cur,
               const AccentPhraseRecord& prev);

// The effect of rule code on a phrase: headAccent is the phrase's accent so
// far, moraeBefore the morae of the phrase before cur. Returns the new phrase
// accent, at least 0 (a negative result becomes 1). The codes that split
// the phrase instead and codes without effect return headAccent.
int16_t ApplyRule(int code, int16_t headAccent, int moraeBefore,
                  const AccentPhraseRecord& cur);

// Sets the accent of every accent phrase's first record from the words of
// the phrase; may set separator 1 or 2 on a record whose separator was 0.
void CombineAccents(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_ACCENT_COMBINER_H_
