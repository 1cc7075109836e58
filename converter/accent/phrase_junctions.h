// The junctions between words as the phrase model sees them: the features
// of each junction, and the model's decision on the join kinds.
//
// A junction is the place before a record; its features are read from the
// records and from the join kinds the boundary rules gave them (the rules'
// phrases stand in for the history), so they are the same whether the
// model's own decisions are applied or not. A junction next to a
// punctuation record is left to the rules.
#ifndef YOMIRAN_CONVERTER_ACCENT_PHRASE_JUNCTIONS_H_
#define YOMIRAN_CONVERTER_ACCENT_PHRASE_JUNCTIONS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"

namespace yomiran {

// Whether record is a punctuation or other symbol record ("、", "。", "？",
// "/" and the like), which carries no morae of the reading; a "、" inside a
// number is none.
bool IsPunctuationRecord(const PhraseBuilderContext& context, const AccentPhraseRecord& record);

// The most feature keys a junction has.
constexpr size_t kMaxJunctionKeys = 48;

// What the features of every junction of one list are read from.
class Junctions {
 public:
  // ruleKinds: the join kind the boundary rules gave each record.
  Junctions(const PhraseBuilderContext& context, const AccentPhraseRecords& records,
            std::vector<uint16_t> ruleKinds);

  size_t size() const { return classes_.size(); }
  uint16_t RuleKind(size_t i) const { return ruleKinds_[i]; }
  // The morae of the reading before record i.
  int MoraeBefore(size_t i) const { return moraeBefore_[i]; }
  // Whether the model decides the junction before record i (0 < i < size).
  bool Decided(size_t i) const;
  // Writes the feature keys of the junction before record i to keys (room
  // for kMaxJunctionKeys), in the order of the templates; returns their
  // number.
  size_t Keys(size_t i, uint32_t* keys) const;

 private:
  const AccentPhraseRecords& records_;
  std::vector<uint16_t> ruleKinds_;
  std::vector<int> classes_;      // class, or a code for punctuation / none
  std::vector<bool> punctuation_;
  std::vector<int> moraeBefore_;  // prefix sums of the reading's morae, size + 1
  std::vector<uint32_t> identities_;  // function words: class and morae; else 0
  // By record: where the rules' phrase that holds it starts, and where the
  // stretch after the last punctuation before it starts. By index: the
  // first record from there on that the rules open a phrase with, or that
  // is punctuation (size when none).
  std::vector<size_t> ruleHeads_;
  std::vector<size_t> stretchStarts_;
  std::vector<size_t> ruleEnds_;
};

// Rewrites the join kind of every junction the model decides: a junction
// whose score is positive opens a phrase (of the kind the rules gave it, or
// "/" where they joined it), any other joins. The join kinds on entry are
// the rules'. Does nothing without a model.
void ApplyPhraseModel(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_JUNCTIONS_H_
