// The phrase model: a linear classifier, learned from phrase-labelled text,
// that decides at a word junction whether the word opens an accent phrase.
// The one reader and writer of its bytes.
//
// The model rides behind the class bytes of the POSD body, in a frame of its
// own, where neither the converter's part-of-speech table nor the user
// dictionary's reads; a POSD body without it (every older ymdic.bin) leaves
// the boundary rules to decide alone. The frame "PHRM" holds:
//
//   0   4        "PHR1"
//   4   i32      bias
//   8   i32      rule weight
//   12  u32      N, the number of weights
//   16  N x {u32 key, i32 weight}, keys strictly ascending
//
// Keys name junction features (phrase_junctions.h); weights are in units of
// 1/kPhraseModelScale. The score of a junction is the bias plus the weights
// of its keys, plus the rule weight where the boundary rules open a phrase
// there and minus it where they join; a positive score opens a phrase. The
// rule weight keeps the rules' decision where the model is not sure of
// another.
#ifndef YOMIRAN_DICTIONARY_PHRASE_MODEL_H_
#define YOMIRAN_DICTIONARY_PHRASE_MODEL_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_view.h"

namespace yomiran {

constexpr int32_t kPhraseModelScale = 4096;

// A mapped model; the bytes are not owned. An empty model (not present)
// gives no decisions. Lookups only read, so threads may share one model.
class PhraseModel {
 public:
  PhraseModel() = default;

  // Maps the model framed at the start of bytes (the POSD body behind its
  // class bytes). The model stays empty when no "PHRM" frame lies there, its
  // body is not "PHR1", or its weights do not fit the frame.
  static PhraseModel Find(ByteView bytes);

  bool present() const { return weights_.data != nullptr; }
  int32_t bias() const { return bias_; }
  int32_t ruleWeight() const { return ruleWeight_; }
  size_t size() const { return count_; }
  // The weight of key, 0 for a key the model does not hold.
  int32_t WeightOf(uint32_t key) const;

 private:
  static constexpr size_t kEntrySize = 8;

  ByteView weights_;
  size_t count_ = 0;
  int32_t bias_ = 0;
  int32_t ruleWeight_ = 0;
};

// Appends the "PHRM" frame of a model to out (a POSD body). weights are
// sorted by key here; a key given twice keeps its first weight.
void AppendPhraseModel(std::string* out, int32_t bias, int32_t ruleWeight,
                       std::vector<std::pair<uint32_t, int32_t>> weights);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_PHRASE_MODEL_H_
