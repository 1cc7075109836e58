// The part-of-speech table, used in place in the POSD section: a class byte
// per part-of-speech id and four id ranges.
//
//   0  "POS1"
//   4  4 bytes, not read
//   8  u16 first and u16 last id of the four id ranges (inclusive), in
//      PosRange order
//   24 u16 count, then count class bytes, id 0 first
#ifndef YOMIRAN_CONVERTER_ANALYSIS_POS_TABLE_H_
#define YOMIRAN_CONVERTER_ANALYSIS_POS_TABLE_H_

#include <cstddef>
#include <cstdint>

#include "converter/core/byte_view.h"
#include "converter/core/pos_class.h"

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
  PosTable() = default;
  explicit PosTable(ByteView body) : body_(body) {}

  bool present() const { return body_.data != nullptr; }

  // The class byte of id, or kNoPosClass when id is at or beyond the count
  // (or beyond the body).
  PosClass ClassOf(uint16_t id) const {
    if (!body_.Has(24, 2)) return kNoPosClass;
    const uint16_t count = ReadU16(body_.data + 24);
    if (id >= count || !body_.Has(26 + static_cast<size_t>(id), 1))
      return kNoPosClass;
    return static_cast<PosClass>(body_.data[26 + id]);
  }

  // The number of ids that have a class.
  uint16_t count() const {
    return body_.Has(24, 2) ? ReadU16(body_.data + 24) : 0;
  }

  bool InRange(PosRange range, uint16_t id) const {
    if (!body_.Has(24, 0)) return false;
    const uint8_t* bounds = body_.data + 8 + 4 * range;
    return id >= ReadU16(bounds) && id <= ReadU16(bounds + 2);
  }

 private:
  ByteView body_;
};

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_POS_TABLE_H_
