/*
 * Reads and writes the hash table behind PhraseModel. Find checks the frame and then points into
 * the caller's bytes, which must outlive the model; AppendPhraseModel places keys by the same
 * PhraseModelSlot and linear probing that WeightOf follows.
 */
#include "dictionary/phrase_model.h"

#include <cstring>

#include "base/byte_writer.h"
#include "dictionary/frame.h"

namespace yomiran {
namespace {

constexpr char kFrameMagic[] = "PHRM";
constexpr char kSignature[] = "PHR2";
constexpr size_t kHeaderSize = 16;

}  // namespace

PhraseModel PhraseModel::Find(ByteView bytes) {
  PhraseModel model;
  Frame frame;
  if (!ReadFrame(bytes, &frame) || !frame.Is(kFrameMagic)) return model;
  const ByteView body = frame.body;
  if (!body.Has(0, kHeaderSize) || std::memcmp(body.data, kSignature, 4) != 0) return model;
  const size_t slotCount = ReadU32(body.data + 12);
  // A power of two shares no bit with the number below it (8 & 7 is 0); WeightOf wraps by masking
  // and needs this.
  if (slotCount == 0 || (slotCount & (slotCount - 1)) != 0 ||
      slotCount > (body.size - kHeaderSize) / kEntrySize)
    return model;
  model.slots_ = body.Sub(kHeaderSize, slotCount * kEntrySize);
  model.slotCount_ = slotCount;
  model.bias_ = static_cast<int32_t>(ReadU32(body.data + 4));
  model.ruleWeight_ = static_cast<int32_t>(ReadU32(body.data + 8));
  return model;
}

void AppendPhraseModel(std::string* out, int32_t bias, int32_t ruleWeight,
                       std::vector<std::pair<uint32_t, int32_t>> weights) {
  // At least twice as many slots as weights, so the probing below always meets a free slot: 3
  // weights give 8 slots, none give 1.
  size_t slotCount = 1;
  while (slotCount < 2 * weights.size()) slotCount *= 2;
  std::vector<std::pair<uint32_t, int32_t>> slots(slotCount, {0, 0});
  for (const auto& [key, weight] : weights) {
    if (weight == 0) continue;
    size_t slot = PhraseModelSlot(key, slotCount);
    while (slots[slot].second != 0 && slots[slot].first != key)
      slot = (slot + 1) & (slotCount - 1);
    // A slot still occupied here holds this same key, whose earlier weight stays.
    if (slots[slot].second == 0) slots[slot] = {key, weight};
  }
  std::string body = kSignature;
  AppendU32(&body, static_cast<uint32_t>(bias));
  AppendU32(&body, static_cast<uint32_t>(ruleWeight));
  AppendU32(&body, static_cast<uint32_t>(slotCount));
  for (const auto& [key, weight] : slots) {
    AppendU32(&body, key);
    AppendU32(&body, static_cast<uint32_t>(weight));
  }
  AppendFrame(out, kFrameMagic, body);
}

}  // namespace yomiran
