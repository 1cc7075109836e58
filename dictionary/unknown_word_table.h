// The unknown-word table, used in place in the UNKD section.
//
//   0  "UNK1"
//   4  4 bytes, not read
//   8  u16 entryCount
//   10 entryCount entries of 10 bytes: u16 categoryMask, then an 8-byte token
//      record (part-of-speech id, word cost, flag, count and accent bytes,
//      one mora-code byte slot)
#ifndef YOMIRAN_DICTIONARY_UNKNOWN_WORD_TABLE_H_
#define YOMIRAN_DICTIONARY_UNKNOWN_WORD_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_view.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/token_record.h"

namespace yomiran {

constexpr size_t kUnknownEntrySize = 10;

// The entries are a view into the section, which must outlive the table; the
// index of entries by category is the table's own.
struct UnknownWordTable {
  const uint8_t* entries = nullptr;
  uint16_t entryCount = 0;

  uint16_t categoryMask(size_t i) const {
    return ReadU16(entries + kUnknownEntrySize * i);
  }
  const uint8_t* token(size_t i) const {
    return entries + kUnknownEntrySize * i + 2;
  }

  // The entries whose category mask has bit b, as a set of setWords 64-bit
  // words at entrySets[b * setWords]: entry i is bit i % 64 of word i / 64.
  // A union of these sets lists the entries that share a bit with a mask in
  // table order, without a pass over the whole table.
  size_t setWords = 0;
  std::vector<uint64_t> entrySets;
};

// Checks the UNKD body, fills the table and indexes its entries by category;
// false when the body does not begin with "UNK1", its entries do not lie
// inside it, or an entry's token record does not fit in the entry's 8 bytes.
bool LoadUnknownWordTable(ByteView body, UnknownWordTable* table);

// One entry to write: the character categories it applies to and its token
// record (no mora codes, at most one rule byte).
struct UnknownWordEntryFields {
  uint16_t categoryMask = 0;
  TokenFields token;
};

// The UNKD body of entries in their order; a token record longer than the
// entry's 8 bytes is cut to them.
std::string EncodeUnknownWordTable(const std::vector<UnknownWordEntryFields>& entries);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_UNKNOWN_WORD_TABLE_H_
