// One word of the output: its mora codes, accent-combination attributes,
// accent and the mark that follows it. Made by the accent phrase builder and
// composed into the sentence by the sentence composer.
#ifndef YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_RECORD_H_
#define YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_RECORD_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "converter/analysis/lattice_node.h"
#include "notation/number_tag.h"

namespace yomiran {

// Marks after a record.
enum Separator : uint16_t {
  kSeparatorNone = 0,     // the accent phrase continues
  kSeparatorWeak = 1,     // "+"
  kSeparatorPhrase = 2,   // "/"
  kSeparatorSemicolon = 3,  // ";"
  kSeparatorComma = 4,    // "、"
  kSeparatorPause = 5,    // ","
  kSeparatorPeriod = 6,   // "。"
  kSeparatorQuestion = 7, // "？"
  kSeparatorRemoved = 10, // marked for removal inside the builder
};

struct AccentPhraseRecord {
  const LatticeNode* node = nullptr;  // the word the record was made from
  std::vector<uint8_t> moraCodes;
  // A run of number words merged into this record (hasNumber): the number
  // stands in place of the codes, which are placeholders that count its
  // morae; numberAccented puts the phrase's accent mark right after it.
  bool hasNumber = false;
  bool numberAccented = false;
  NumberTag number;
  int32_t numberWordCount = 0;  // the words of the run, this record's first
  int32_t ruleCount = 0;
  int32_t ruleCondition[3] = {0, 0, 0};
  int32_t ruleCode[3] = {0, 0, 0};
  // 1-based mora after which the pitch falls, counted from the first mora of
  // the record that opens the accent phrase; 0 for flat.
  int16_t accent = 0;
  uint16_t joinKind = 0;
  uint16_t separator = kSeparatorNone;

  int32_t moraCount() const { return static_cast<int32_t>(moraCodes.size()); }
};

// The records of one conversion in text order, owned by the list.
using AccentPhraseRecords = std::vector<std::unique_ptr<AccentPhraseRecord>>;

// Deletes every record whose separator is kSeparatorRemoved, keeping the
// order of the others.
void RemoveMarkedRecords(AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_ACCENT_PHRASE_RECORD_H_
