// The token record: the value of a word lexicon key, one per dictionary
// entry with that surface.
//
//   0  u16  bits 0-14 part-of-speech id, bit 15 last record of the key
//   2  i16  word cost
//   4  u8   bits 3-7 tag (0x40 for lexicon records, 0x60 for the lattice's
//           boundary token), bit 2 extended header, bits 0-1 rule byte count
//   5  u8   bits 0-4 mora count, bit 5 continuative form
//   6  u8   bits 0-4 accent, bits 5-6 join mark (JoinMark)
//   7  3    mode bytes, only with the extended header
//   .  n    mora codes, then the rule bytes
#ifndef YOMIRAN_DICTIONARY_TOKEN_RECORD_H_
#define YOMIRAN_DICTIONARY_TOKEN_RECORD_H_

#include <cstddef>
#include <cstdint>

#include "base/byte_view.h"

namespace yomiran {

constexpr uint8_t kTokenTagMask = 0xF8;
constexpr uint8_t kLexiconTokenTag = 0x40;
constexpr uint8_t kBoundaryTokenFlag = 0x60;
constexpr uint8_t kExtendedHeaderBit = 0x04;
constexpr uint16_t kLastRecordBit = 0x8000;
constexpr uint16_t kPosIdMask = 0x7FFF;

// How a word joins the phrase of the word before it, besides its class.
enum JoinMark : int {
  kNoJoinMark = 0,
  // A form of する: after a サ変 noun it joins the noun's phrase.
  kSuruFormMark = 1,
  // An auxiliary that stays in the phrase of a binding particle before it.
  kJoinsBindingParticleMark = 2,
  // A dependent noun that joins the phrase before it when that phrase is
  // flat (スルコト'ワ) and opens one behind "+" after an accented one.
  kJoinsFlatPhraseMark = 3,
};

// A read-only view of one record. Callers check the record's extent with
// TokenRecordSize before handing out a view.
class TokenRecord {
 public:
  explicit TokenRecord(const uint8_t* bytes) : bytes_(bytes) {}

  const uint8_t* bytes() const { return bytes_; }
  uint16_t posId() const { return ReadU16(bytes_) & kPosIdMask; }
  bool isLast() const { return (ReadU16(bytes_) & kLastRecordBit) != 0; }
  int16_t wordCost() const { return ReadI16(bytes_ + 2); }
  uint8_t flags() const { return bytes_[4]; }
  bool hasLexiconTag() const {
    return (bytes_[4] & kTokenTagMask) == kLexiconTokenTag;
  }
  bool isBoundary() const { return bytes_[4] == kBoundaryTokenFlag; }
  bool hasExtendedHeader() const { return (bytes_[4] & kExtendedHeaderBit) != 0; }
  int ruleByteCount() const { return bytes_[4] & 0x03; }
  int moraCount() const { return bytes_[5] & 0x1F; }
  // A verb or auxiliary in a continuative form (連用…).
  bool isContinuative() const { return (bytes_[5] & 0x20) != 0; }
  int accent() const { return bytes_[6] & 0x1F; }
  int joinMark() const { return (bytes_[6] >> 5) & 0x03; }
  // The three mode bytes; only meaningful with the extended header.
  const uint8_t* modeBytes() const { return bytes_ + 7; }
  const uint8_t* moraCodes() const {
    return bytes_ + (hasExtendedHeader() ? 10 : 7);
  }
  const uint8_t* ruleBytes() const { return moraCodes() + moraCount(); }

 private:
  const uint8_t* bytes_;
};

// The size of the record at the start of bytes, or 0 when it does not fit in
// available bytes.
inline size_t TokenRecordSize(const uint8_t* bytes, size_t available) {
  if (available < 7) return 0;
  const TokenRecord record(bytes);
  const size_t header = record.hasExtendedHeader() ? 10 : 7;
  const size_t size = header + record.moraCount() + record.ruleByteCount();
  return size <= available ? size : 0;
}

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_TOKEN_RECORD_H_
