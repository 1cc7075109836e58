// The phrase model: a linear classifier, learned from phrase-labelled text,
// that decides at a word junction whether the word opens an accent phrase.
// The one reader and writer of its bytes.
//
// The model rides behind the class bytes of the POSD body, in a frame of its
// own, where neither the converter's part-of-speech table nor the user
// dictionary's reads; a POSD body without it (every older ymdic.bin) leaves
// the boundary rules to decide alone. The frame "PHRM" holds:
//
//   0   4        "PHR2"
//   4   i32      bias
//   8   i32      rule weight
//   12  u32      S, the number of slots, a power of two
//   16  S x {u32 key, i32 weight}, a hash table: a key lies in the first
//                slot from PhraseModelSlot(key, S) on (wrapping round) that
//                is free or holds it; a slot of weight 0 is free
//
// A table of one slot in two at most free keeps every lookup short; the
// lookup stops after S slots whatever the bytes hold.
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

// The first slot of key in a table of slotCount slots (a power of two).
inline size_t PhraseModelSlot(uint32_t key, size_t slotCount) {
  return static_cast<size_t>((key * 0x9E3779B1u) >> 8) & (slotCount - 1);
}

// A mapped model; the bytes are not owned. An empty model (not present)
// gives no decisions. Lookups only read, so threads may share one model.
class PhraseModel {
 public:
  PhraseModel() = default;

  // Maps the model framed at the start of bytes (the POSD body behind its
  // class bytes). The model stays empty when no "PHRM" frame lies there, its
  // body is not "PHR1", or its weights do not fit the frame.
  static PhraseModel Find(ByteView bytes);

  bool present() const { return slots_.data != nullptr; }
  int32_t bias() const { return bias_; }
  int32_t ruleWeight() const { return ruleWeight_; }
  // The number of slots of the table.
  size_t slots() const { return slotCount_; }
  // The weight of key, 0 for a key the model does not hold.
  int32_t WeightOf(uint32_t key) const {
    size_t slot = PhraseModelSlot(key, slotCount_);
    for (size_t probes = 0; probes < slotCount_; ++probes) {
      const uint8_t* entry = slots_.data + slot * kEntrySize;
      const auto weight = static_cast<int32_t>(ReadU32(entry + 4));
      if (weight == 0) return 0;
      if (ReadU32(entry) == key) return weight;
      slot = (slot + 1) & (slotCount_ - 1);
    }
    return 0;
  }

 private:
  static constexpr size_t kEntrySize = 8;

  ByteView slots_;
  size_t slotCount_ = 0;
  int32_t bias_ = 0;
  int32_t ruleWeight_ = 0;
};

// Appends the "PHRM" frame of a model to out (a POSD body). Weights of 0 are
// left out (a key without weight scores 0); a key given twice keeps its
// first weight.
void AppendPhraseModel(std::string* out, int32_t bias, int32_t ruleWeight,
                       std::vector<std::pair<uint32_t, int32_t>> weights);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_PHRASE_MODEL_H_
