// Readings for words whose token carries none: Latin-letter words of four or
// more letters through the Latin-letter reader, every other word piece by
// piece through the reading-fragment lexicon.
#ifndef YOMIRAN_CONVERTER_ACCENT_READING_SUPPLIER_H_
#define YOMIRAN_CONVERTER_ACCENT_READING_SUPPLIER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"

namespace yomiran {

// The reading of surface assembled from the reading-fragment lexicon: at
// each position the value of the longest key that starts there is appended
// and the position moves past the key; a position where no key starts is
// skipped. lastPieceStart receives the 1-based index of the first code of
// the last piece appended (0 when none was).
std::vector<uint8_t> ReadByFragments(Lexicon& readingLexicon, std::u16string_view surface,
                                     int* lastPieceStart);

// The accent of a word whose reading was supplied, from its mora count: the
// first mora for up to 2 morae, flat for 3 or 4, else the third mora from
// the end (the fourth when that one is ン, ッ or ー); with one unconditional
// attribute of rule kRuleOwnAccentAfterThree, kRuleFallOnFirstMora or
// kRuleOwnAccent respectively.
void ApplyDefaultAccent(AccentPhraseRecord* record);

// Gives every record without mora codes a reading, from the surface of its
// word in normalizedText, and an accent; then deletes the records that are
// still without codes.
void SupplyReading(PhraseBuilderContext& context, const std::u16string& normalizedText,
                   AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_READING_SUPPLIER_H_
