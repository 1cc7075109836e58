#include "dictionary/phrase_model.h"

#include <algorithm>
#include <cstring>

#include "base/byte_writer.h"
#include "dictionary/frame.h"

namespace yomiran {
namespace {

constexpr char kFrameMagic[] = "PHRM";
constexpr char kSignature[] = "PHR1";
constexpr size_t kHeaderSize = 16;

}  // namespace

PhraseModel PhraseModel::Find(ByteView bytes) {
  PhraseModel model;
  Frame frame;
  if (!ReadFrame(bytes, &frame) || !frame.Is(kFrameMagic)) return model;
  const ByteView body = frame.body;
  if (!body.Has(0, kHeaderSize) || std::memcmp(body.data, kSignature, 4) != 0) return model;
  const size_t count = ReadU32(body.data + 12);
  if (count > (body.size - kHeaderSize) / kEntrySize) return model;
  model.weights_ = body.Sub(kHeaderSize, count * kEntrySize);
  model.count_ = count;
  model.bias_ = static_cast<int32_t>(ReadU32(body.data + 4));
  model.ruleWeight_ = static_cast<int32_t>(ReadU32(body.data + 8));
  return model;
}

int32_t PhraseModel::WeightOf(uint32_t key) const {
  size_t low = 0;
  size_t high = count_;
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    const uint8_t* entry = weights_.data + mid * kEntrySize;
    const uint32_t at = ReadU32(entry);
    if (at == key) return static_cast<int32_t>(ReadU32(entry + 4));
    if (at < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return 0;
}

void AppendPhraseModel(std::string* out, int32_t bias, int32_t ruleWeight,
                       std::vector<std::pair<uint32_t, int32_t>> weights) {
  std::stable_sort(weights.begin(), weights.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  weights.erase(std::unique(weights.begin(), weights.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                weights.end());
  std::string body = kSignature;
  AppendU32(&body, static_cast<uint32_t>(bias));
  AppendU32(&body, static_cast<uint32_t>(ruleWeight));
  AppendU32(&body, static_cast<uint32_t>(weights.size()));
  for (const auto& [key, weight] : weights) {
    AppendU32(&body, key);
    AppendU32(&body, static_cast<uint32_t>(weight));
  }
  AppendFrame(out, kFrameMagic, body);
}

}  // namespace yomiran
