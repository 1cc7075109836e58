/*
 * Checks the table body, then builds a bit set of entries for each category bit, so that
 * AddUnknownWords can OR the sets of a mask and visit the matching entries in table order.
 */
#include "converter/analysis/unknown_word_table.h"

#include <cstring>

namespace yomiran {

bool LoadUnknownWordTable(ByteView body, UnknownWordTable* table) {
  if (!body.Has(0, 10) || std::memcmp(body.data, "UNK1", 4) != 0) return false;
  const uint16_t count = ReadU16(body.data + 8);
  if (!body.Has(10, kUnknownEntrySize * count)) return false;
  table->entries = body.data + 10;
  table->entryCount = count;
  for (size_t i = 0; i < count; ++i) {
    if (TokenRecordSize(table->token(i), kUnknownEntrySize - 2) == 0)
      return false;
  }
  table->setWords = (count + 63) / 64;
  table->entrySets.assign(16 * table->setWords, 0);
  for (size_t i = 0; i < count; ++i) {
    const uint16_t mask = table->categoryMask(i);
    for (int bit = 0; bit < 16; ++bit) {
      // With 100 entries setWords is 2, so entry 70 under category bit 3 sets bit 6 of word 3 * 2
      // + 1 = 7.
      if ((mask >> bit & 1) != 0)
        table->entrySets[bit * table->setWords + i / 64] |= uint64_t{1} << (i % 64);
    }
  }
  return true;
}

}  // namespace yomiran
