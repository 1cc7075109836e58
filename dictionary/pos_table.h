// The part-of-speech table, used in place in the POSD section: a class byte
// per part-of-speech id and four id ranges.
//
//   0  "POS1"
//   4  4 bytes, not read
//   8  u16 first and u16 last id of the four id ranges (inclusive), in
//      PosRange order
//   24 u16 count, then count class bytes, id 0 first
#ifndef YOMIRAN_DICTIONARY_POS_TABLE_H_
#define YOMIRAN_DICTIONARY_POS_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/byte_view.h"
#include "dictionary/pos_class.h"

namespace yomiran {

// The id ranges, which the accent rules' conditions test besides the
// classes. The dictionary builder puts the particles into kParticleRange and
// the auxiliaries into kAuxiliaryRange and leaves the other two empty.
enum PosRange {
  kParticleRange = 0,      // the ids after which kAfterParticle holds
  kAdjectiveLikeRange = 1, // ids that count as adjectives for kAfterAdjective
  kAuxiliaryRange = 2,     // ids that count as verbs for kAfterVerb
  kVerbLikeRange = 3,      // more ids that count as verbs for kAfterVerb
};

// A view of the POSD body. An absent or short table answers every class
// test with kNoPosClass and contains no id in any range.
class PosTable {
 public:
  // The first and last id of each range, by PosRange.
  using Ranges = std::array<std::array<uint16_t, 2>, 4>;

  PosTable() = default;
  explicit PosTable(ByteView body) : body_(body) {}

  bool present() const { return body_.data != nullptr; }

  // Whether the body begins with "POS1" and holds every class byte it
  // counts. The conversion does not ask: a short table only answers less.
  bool complete() const {
    return body_.Has(0, kClassesOffset) && std::memcmp(body_.data, "POS1", 4) == 0 &&
           body_.Has(kClassesOffset, count());
  }

  // The class byte of id, or kNoPosClass when id is at or beyond the count
  // (or beyond the body).
  PosClass ClassOf(uint16_t id) const {
    if (!body_.Has(kCountOffset, 2)) return kNoPosClass;
    const uint16_t count = ReadU16(body_.data + kCountOffset);
    if (id >= count || !body_.Has(kClassesOffset + static_cast<size_t>(id), 1))
      return kNoPosClass;
    return static_cast<PosClass>(body_.data[kClassesOffset + id]);
  }

  // The number of ids that have a class.
  uint16_t count() const {
    return body_.Has(kCountOffset, 2) ? ReadU16(body_.data + kCountOffset) : 0;
  }

  // The bytes of the body behind the class bytes, where the phrase model
  // rides (phrase_model.h); empty when the table is short.
  ByteView Tail() const {
    const size_t end = kClassesOffset + count();
    if (!body_.Has(kCountOffset, 2) || !body_.Has(end, 0)) return ByteView{};
    return body_.Sub(end, body_.size - end);
  }

  bool InRange(PosRange range, uint16_t id) const {
    if (!body_.Has(kCountOffset, 0)) return false;
    const uint8_t* bounds = body_.data + kRangesOffset + 4 * range;
    return id >= ReadU16(bounds) && id <= ReadU16(bounds + 2);
  }

 private:
  static constexpr size_t kRangesOffset = 8;
  static constexpr size_t kCountOffset = 24;
  static constexpr size_t kClassesOffset = 26;

  ByteView body_;
};

// The POSD body of ranges and one class byte per id, id 0 first.
std::string EncodePosTable(const PosTable::Ranges& ranges, const std::vector<uint8_t>& classes);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_POS_TABLE_H_
