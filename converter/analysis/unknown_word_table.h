// The unknown-word table, used in place in the UNKD section.
//
//   0  "UNK1"
//   4  4 bytes, not read
//   8  u16 entryCount
//   10 entryCount entries of 10 bytes: u16 categoryMask, then an 8-byte token
//      record (part-of-speech id, word cost, flag, count and accent bytes,
//      one mora-code byte slot)
#ifndef YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORD_TABLE_H_
#define YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORD_TABLE_H_

#include <cstdint>
#include <cstring>

#include "converter/core/byte_view.h"
#include "converter/core/token_record.h"

namespace yomiran {

constexpr size_t kUnknownEntrySize = 10;

struct UnknownWordTable {
  const uint8_t* entries = nullptr;
  uint16_t entryCount = 0;

  uint16_t categoryMask(size_t i) const {
    return ReadU16(entries + kUnknownEntrySize * i);
  }
  const uint8_t* token(size_t i) const {
    return entries + kUnknownEntrySize * i + 2;
  }
};

// Checks the UNKD body and fills the table; false when the body does not
// begin with "UNK1", its entries do not lie inside it, or an entry's token
// record does not fit in the entry's 8 bytes.
inline bool LoadUnknownWordTable(ByteView body, UnknownWordTable* table) {
  if (!body.Has(0, 10) || std::memcmp(body.data, "UNK1", 4) != 0) return false;
  const uint16_t count = ReadU16(body.data + 8);
  if (!body.Has(10, kUnknownEntrySize * count)) return false;
  table->entries = body.data + 10;
  table->entryCount = count;
  for (size_t i = 0; i < count; ++i) {
    if (TokenRecordSize(table->token(i), kUnknownEntrySize - 2) == 0)
      return false;
  }
  return true;
}

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ANALYSIS_UNKNOWN_WORD_TABLE_H_
