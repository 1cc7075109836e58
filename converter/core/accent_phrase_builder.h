// Turns the word chain of one analysis into accent phrase records.
//
// BuildAccentPhrases runs ten steps in order, each over the whole list:
//   1. MakeRecords: one record per word, from its token;
//   2. MergePunctuation: runs of punctuation collapse to the strongest mark;
//   3. SupplyReading (reading_supplier.h): readings for words without one;
//   4. DecideBoundaries and 5. InsertPauses (phrase_boundaries.h);
//   6. SplitLongPhrases (phrase_splitter.h);
//   7. CombineAccents (accent_combiner.h);
//   8. MoveAccentsOffSpecialMorae, MoveAccentsOffDiphthongEnds;
//   9. DevoiceVowels (devoicing.h);
//  10. ConvertNumbers (number_converter.h).
// Steps 4, 5 and 7 need a previous record and are skipped while the list
// holds fewer than two records.
#ifndef YOMIRAN_CONVERTER_CORE_ACCENT_PHRASE_BUILDER_H_
#define YOMIRAN_CONVERTER_CORE_ACCENT_PHRASE_BUILDER_H_

#include <memory>
#include <string>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"
#include "converter/analysis/lattice_node.h"
#include "converter/written_forms/spoken_text.h"

namespace yomiran {

// Fills records (empty on entry) in text order from the chain that starts at
// firstNode; normalizedText is the text the analysis ran on, and every word's
// start and length index it; digitStrings are its stretches of digits read
// digit by digit (converter/written_forms/spoken_text.h). The records point
// at the chain's nodes, which must outlive them. Records are taken from
// spare before new ones are made (MakeRecords).
void BuildAccentPhrases(PhraseBuilderContext& context, const LatticeNode* firstNode,
                        const std::u16string& normalizedText,
                        const std::vector<TextSpan>& digitStrings,
                        AccentPhraseRecords* records, AccentPhraseRecords* spare);

// Step 1: appends one record per word of the chain, sentence boundaries
// excepted, with the token's mora codes, accent and accent-combination
// attributes. Each record is taken from the back of spare while it has one
// (every field set afresh, the buffer of its codes kept)
// and made new otherwise.
void MakeRecords(const LatticeNode* firstNode, AccentPhraseRecords* records,
                 AccentPhraseRecords* spare);

// Moves every record of records to the back of spare, for MakeRecords to
// reuse, and leaves records empty: a conversion after the first allocates
// nothing for the records of words.
void RecycleRecords(AccentPhraseRecords* records, AccentPhraseRecords* spare);

// Step 2: of every run of neighbouring punctuation records (first code a
// symbol, class not kNumberClass) only the earliest with the largest first
// code stays.
void MergePunctuation(const PhraseBuilderContext& context, AccentPhraseRecords* records);

// Step 8: an accent that falls on ン, ッ or ー inside the record's own codes
// moves one mora to the left.
void MoveAccentsOffSpecialMorae(AccentPhraseRecords* records);

// Step 8, after the special morae: an accent phrase whose fall comes after
// the イ of a diphthong (アイ, オイ, ウイ: ナイ', ザイ') falls one mora
// earlier, on the diphthong's first half (シレナ'イト, ケーザ'イガク).
void MoveAccentsOffDiphthongEnds(AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_ACCENT_PHRASE_BUILDER_H_
