/*
 * Gives mora codes and an accent to the records that have no codes, and leaves the others
 * untouched. SupplyReading picks a reader by the category of the word's first character and by its
 * length, and stores the codes before any accent is set, since ApplyDefaultAccent works from the
 * mora count. Records that stay empty are only marked inside the loop and removed together after
 * it, so the container does not change while it is being iterated.
 */
#include "converter/accent/reading_supplier.h"

#include <algorithm>

#include "converter/accent/latin_reader.h"
#include "notation/mora_code_table.h"
#include "converter/analysis/char_category.h"
#include "dictionary/accent_rule.h"

namespace yomiran {
namespace {

// Latin-letter words shorter than this are read by fragments.
constexpr size_t kLatinReaderMinLength = 4;

void SetSingleRule(AccentPhraseRecord* record, int ruleCode) {
  record->ruleCount = 1;
  record->ruleCondition[0] = kAlways;
  record->ruleCode[0] = ruleCode;
}

}  // namespace

std::vector<uint8_t> ReadByFragments(Lexicon& readingLexicon, std::u16string_view surface,
                                     int* lastPieceStart) {
  std::vector<uint8_t> codes;
  *lastPieceStart = 0;
  // Without a lexicon the reading is empty and lastPieceStart stays 0; SupplyReading then removes
  // the record.
  if (readingLexicon.tokenArea == nullptr) return codes;
  size_t position = 0;
  while (position < surface.size()) {
    const uint8_t* value;
    size_t valueLength;
    size_t keyLength;
    if (LongestPrefixValue(readingLexicon, surface.data(), position, surface.size(),
                           &value, &valueLength, &keyLength)) {
      *lastPieceStart = static_cast<int>(codes.size()) + 1;
      // The start was taken before this append: with 3 codes present, the next piece starts at 4,
      // counted from 1.
      codes.insert(codes.end(), value, value + valueLength);
      position += keyLength;
    } else {
      ++position;
    }
  }
  return codes;
}

void ApplyDefaultAccent(AccentPhraseRecord* record) {
  const int n = record->moraCount();
  if (n <= 2) {
    record->accent = 1;
    SetSingleRule(record, kRuleOwnAccentAfterThree);
  } else if (n <= 4) {
    record->accent = 0;
    SetSingleRule(record, kRuleFallOnFirstMora);
  } else {
    // The fall goes after the third mora from the end, unless that mora
    // cannot carry it.
    const bool special = IsSpecialMora(record->moraCodes[n - 3]);
    // The index counts from 0 but the accent from 1. For n = 6, index 3 is the fourth mora: the
    // accent is 4, or 3 when that mora is special.
    record->accent = static_cast<int16_t>(special ? n - 3 : n - 2);
    SetSingleRule(record, kRuleOwnAccent);
  }
}

void SupplyReading(PhraseBuilderContext& context, const std::u16string& normalizedText,
                   AccentPhraseRecords* records) {
  bool anyEmpty = false;
  for (const std::unique_ptr<AccentPhraseRecord>& record : *records) {
    if (record->moraCount() >= 1) continue;
    // Clamping start first keeps the subtraction below from wrapping around; a start at or past
    // the end gives an empty surface and no categories.
    const size_t start = std::min<size_t>(record->node->start, normalizedText.size());
    const size_t length =
        std::min<size_t>(record->node->length, normalizedText.size() - start);
    const std::u16string_view surface(normalizedText.data() + start, length);
    const uint16_t categories =
        start < normalizedText.size() ? CharCategories(normalizedText[start]) : 0;

    if ((categories & kLetterCategory) != 0 && length >= kLatinReaderMinLength) {
      int lastLetterStart;
      record->moraCodes = ReadLatinWord(surface, &lastLetterStart);
      if (lastLetterStart > 0) {
        // A spelled word falls on its last letter, as short ones do.
        record->accent = static_cast<int16_t>(lastLetterStart);
        SetSingleRule(record.get(), kRuleOwnAccent);
      } else {
        ApplyDefaultAccent(record.get());
      }
    } else {
      int lastPieceStart;
      record->moraCodes = ReadByFragments(context.readingLexicon, surface, &lastPieceStart);
      // A word whose first character has none of the categories tested here or below keeps the
      // accent and rules it already had.
      if ((categories & kLetterCategory) != 0) {
        // A short Latin-letter word is stressed on its last piece.
        record->accent = static_cast<int16_t>(lastPieceStart);
        SetSingleRule(record.get(), kRuleOwnAccent);
      } else if ((categories &
                  (kKanjiCategory | kHiraganaCategory | kKatakanaCategory)) != 0) {
        ApplyDefaultAccent(record.get());
      }
    }
    if (record->moraCount() == 0) {
      record->separator = kSeparatorRemoved;
      anyEmpty = true;
    }
  }
  if (anyEmpty) RemoveMarkedRecords(records);
}

}  // namespace yomiran
