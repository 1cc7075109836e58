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
#include "converter/accent/phrase_scorer.h"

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
  // The records' join kinds are taken for the rules' decision.
  Junctions(const PhraseBuilderContext& context, const AccentPhraseRecords& records);

  size_t size() const { return points_.size() - 1; }
  uint16_t RuleKind(size_t i) const { return points_[i].ruleKind; }
  // The morae of the reading before record i.
  int MoraeBefore(size_t i) const { return points_[i].moraeBefore; }
  // Whether the model decides the junction before record i (0 < i < size).
  bool Decided(size_t i) const;
  // Writes the feature keys of the junction before record i to keys (room
  // for kMaxJunctionKeys), in the order of the templates; returns their
  // number.
  size_t Keys(size_t i, uint32_t* keys) const;
  // The model's score of the junction before record i (0 < i < size): its
  // bias, plus its rule weight where the rules open a phrase there and
  // minus it where they join, plus the weights of the junction's keys.
  int64_t Score(size_t i, const PhraseScorer& scorer) const;

 private:
  // What is read of record i, and of the place before it. The point after
  // the last record holds only moraeBefore and ruleEnd.
  struct Point {
    uint16_t ruleKind = 0;
    bool punctuation = false;
    int posClass = 0;     // class, or a code for punctuation / no class
    int moraeBefore = 0;  // the reading's morae before the record
    uint32_t identity = 0;  // function and short words: class and morae; else 0
    // Where the rules' phrase that holds the record starts, and where the
    // stretch after the last punctuation before it starts.
    size_t ruleHead = 0;
    size_t stretchStart = 0;
    // The first record from here on that the rules open a phrase with, or
    // that is punctuation (size when none).
    size_t ruleEnd = 0;
  };

  // Calls sink(template, a, b, c) for each feature of the junction before
  // record i, in the order of the templates: the one list of features that
  // both the keys and the score are made from.
  template <typename Sink>
  void VisitFeatures(size_t i, Sink& sink) const;

  const AccentPhraseRecords& records_;
  std::vector<Point> points_;
};
// Rewrites the join kind of every junction the model decides: a junction
// whose score is positive opens a phrase (of the kind the rules gave it, or
// "/" where they joined it), any other joins. The join kinds on entry are
// the rules'. Does nothing without a model.
void ApplyPhraseModel(const PhraseBuilderContext& context, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_PHRASE_JUNCTIONS_H_
