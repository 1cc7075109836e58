#include "converter/core/accent_phrase_builder.h"

#include <algorithm>

#include "converter/accent/accent_combiner.h"
#include "converter/accent/devoicing.h"
#include "converter/accent/phrase_boundaries.h"
#include "converter/accent/phrase_junctions.h"
#include "converter/accent/phrase_splitter.h"
#include "converter/accent/reading_supplier.h"
#include "converter/numbers/number_converter.h"
#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace {

// A record with every field at its default: the last spare one, whose
// buffers are kept, or a new one.
std::unique_ptr<AccentPhraseRecord> FreshRecord(AccentPhraseRecords* spare) {
  if (spare->empty()) return std::make_unique<AccentPhraseRecord>();
  std::unique_ptr<AccentPhraseRecord> record = std::move(spare->back());
  spare->pop_back();
  AccentPhraseRecord fresh;
  fresh.moraCodes.swap(record->moraCodes);
  fresh.moraCodes.clear();
  *record = std::move(fresh);
  return record;
}

}  // namespace

void MakeRecords(const LatticeNode* firstNode, AccentPhraseRecords* records,
                 AccentPhraseRecords* spare) {
  for (const LatticeNode* node = firstNode; node != nullptr; node = node->next) {
    const TokenRecord token(node->token);
    if (token.isBoundary()) continue;
    std::unique_ptr<AccentPhraseRecord> record = FreshRecord(spare);
    record->node = node;
    record->moraCodes.assign(token.moraCodes(), token.moraCodes() + token.moraCount());
    record->accent = static_cast<int16_t>(token.accent());
    record->ruleCount = token.ruleByteCount();
    for (int i = 0; i < record->ruleCount; ++i) {
      record->ruleCondition[i] = RuleConditionOf(token.ruleBytes()[i]);
      record->ruleCode[i] = RuleCodeOf(token.ruleBytes()[i]);
    }
    records->push_back(std::move(record));
  }
}

void MergePunctuation(const PhraseBuilderContext& context, AccentPhraseRecords* records) {
  // Walking from the end, the record that survives a run is the one that
  // wins every pairwise comparison: the larger first code, the earlier one
  // on equal codes.
  AccentPhraseRecord* survivor = nullptr;
  for (size_t i = records->size(); i-- > 0;) {
    AccentPhraseRecord& record = *(*records)[i];
    if (!IsPunctuationRecord(context, record)) {
      survivor = nullptr;
      continue;
    }
    if (survivor == nullptr) {
      survivor = &record;
    } else if (record.moraCodes[0] < survivor->moraCodes[0]) {
      record.separator = kSeparatorRemoved;
    } else {
      survivor->separator = kSeparatorRemoved;
      survivor = &record;
    }
  }
  RemoveMarkedRecords(records);
}

void MoveAccentsOffSpecialMorae(AccentPhraseRecords* records) {
  for (const std::unique_ptr<AccentPhraseRecord>& record : *records) {
    const int accent = record->accent;
    if (accent >= 1 && accent <= record->moraCount())
      record->accent =
          static_cast<int16_t>(NucleusOffSpecialMora(accent, record->moraCodes[accent - 1]));
  }
}

void MoveAccentsOffDiphthongEnds(AccentPhraseRecords* records) {
  const size_t count = records->size();
  size_t i = 0;
  while (i < count) {
    AccentPhraseRecord& head = *(*records)[i];
    // The phrase runs from head to the first record with a separator (or
    // the last record); the accented mora and the one before it are looked
    // up in its records' codes in place.
    const int accent = head.accent;
    uint8_t before = 0;  // the mora before the accented one
    uint8_t accented = 0;
    bool found = false;
    int morae = 0;     // the phrase's morae before record j
    uint8_t last = 0;  // the last of them
    size_t j = i;
    while (true) {
      const AccentPhraseRecord& record = *(*records)[j++];
      const int size = record.moraCount();
      if (!found && accent >= 2 && accent <= morae + size) {
        accented = record.moraCodes[accent - 1 - morae];
        before = accent - 2 >= morae ? record.moraCodes[accent - 2 - morae] : last;
        found = true;
      }
      morae += size;
      if (size > 0) last = record.moraCodes.back();
      if (record.separator != kSeparatorNone || j == count) break;
    }
    if (found && accented == kMoraI) {
      const uint8_t vowel = MoraVowel(before);
      if (vowel == kMoraA || vowel == kMoraU || vowel == kMoraO) --head.accent;
    }
    i = j;
  }
}

void RecycleRecords(AccentPhraseRecords* records, AccentPhraseRecords* spare) {
  for (std::unique_ptr<AccentPhraseRecord>& record : *records) spare->push_back(std::move(record));
  records->clear();
}

void BuildAccentPhrases(PhraseBuilderContext& context, const LatticeNode* firstNode,
                        const std::u16string& normalizedText,
                        const std::vector<TextSpan>& digitStrings,
                        AccentPhraseRecords* records, AccentPhraseRecords* spare) {
  MakeRecords(firstNode, records, spare);
  MergePunctuation(context, records);
  SupplyReading(context, normalizedText, records);
  if (records->size() >= 2) DecideBoundaries(context, records);
  if (records->size() >= 2) InsertPauses(context, records);
  SplitLongPhrases(context, records);
  if (records->size() >= 2) CombineAccents(context, records);
  MoveAccentsOffSpecialMorae(records);
  MoveAccentsOffDiphthongEnds(records);
  DevoiceVowels(records);
  ConvertNumbers(context, normalizedText, digitStrings, records);
}

}  // namespace yomiran
