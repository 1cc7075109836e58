// Accent phrase boundaries and pauses: steps 4 and 5 of the accent phrase
// builder.
//
// Both steps read the part-of-speech class of every record through the
// context's POS table and two fields of its token (the continuative form
// and the join mark), so every record must still point at its word. A record
// without class satisfies no class test; without a POS table no record has
// one. Neither step fails; both leave a list of fewer than two records alone.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_

#include <cstddef>
#include <cstdint>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"

namespace yomiran {

// How a record relates to the record before it (AccentPhraseRecord::joinKind).
enum JoinKind : uint16_t {
  kJoinSamePhrase = 0,     // continues the accent phrase of the previous word
  kJoinNewPhrase = 1,      // opens a new accent phrase after "/"
  kJoinNewPhraseWeak = 3,  // opens a new accent phrase after "+"
};

// The first pass of DecideBoundaries: the joinKind of every record as the
// boundary rules decide it (a list of at least one record).
void SetRuleJoinKinds(const PhraseBuilderContext& context, AccentPhraseRecords& records);

// Sets joinKind (by the phrase model where the dictionary carries one, else
// by the rules alone) and separator of every record, folds the punctuation records
// "、", "。", "？" and "/" into the separator of the record before them
// (deleting them), and ends the sentence with "。" unless its last record was
// folded. A punctuation record at the start of the list stays a record.
void DecideBoundaries(const PhraseBuilderContext& context, AccentPhraseRecords* records);

// Turns the best-scored accent phrase boundary of every stretch of more than
// 20 morae without a pause or sentence mark into a pause (separator ",").
// Runs after DecideBoundaries.
void InsertPauses(const PhraseBuilderContext& context, AccentPhraseRecords* records);

// The score (0..255) of a pause after records[k]: 0 unless k is followed by
// another record and ends an accent phrase with "/".
int PauseScore(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
               size_t k);

// The joinKind that a dependent verb or adjective after a particle takes from
// the first word after it that is no auxiliary (next, null when there is
// none): kJoinSamePhrase when
// that is a content word or an independent word of another kind, else
// kJoinNewPhraseWeak.
uint16_t NextWordKind(const PhraseBuilderContext& context, const AccentPhraseRecord* next);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_BOUNDARIES_H_
