/*
 * Checks a serialized table of fixed-size entries, uses it in place and builds one bit set of
 * entries for each of the 16 mask bits; the encoder writes the same layout from fields.
 */
#include "dictionary/unknown_word_table.h"

#include <cstring>

#include "base/byte_writer.h"

namespace yomiran {

namespace {

constexpr size_t kCountOffset = 8;
constexpr size_t kEntriesOffset = 10;

}  // namespace

bool LoadUnknownWordTable(ByteView body, UnknownWordTable* table) {
  if (!body.Has(0, kEntriesOffset) || std::memcmp(body.data, "UNK1", 4) != 0) return false;
  const uint16_t count = ReadU16(body.data + kCountOffset);
  if (!body.Has(kEntriesOffset, kUnknownEntrySize * count)) return false;
  table->entries = body.data + kEntriesOffset;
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
      // With 70 entries setWords is 2, so entry 66 with mask bit 3 sets bit 2 of word 3 * 2 + 1 =
      // 7.
      if ((mask >> bit & 1) != 0)
        table->entrySets[bit * table->setWords + i / 64] |= uint64_t{1} << (i % 64);
    }
  }
  return true;
}

std::string EncodeUnknownWordTable(const std::vector<UnknownWordEntryFields>& entries) {
  std::string out = "UNK1";
  AppendU32(&out, 0);
  AppendU16(&out, static_cast<uint16_t>(entries.size()));
  for (const UnknownWordEntryFields& entry : entries) {
    std::string record = EncodeTokenRecord(entry.token);
    // Pads a short record as well as cutting a long one, because the reader finds entry i by
    // multiplying by the entry size.
    record.resize(kUnknownEntrySize - 2, '\0');
    AppendU16(&out, entry.categoryMask);
    out.append(record);
  }
  return out;
}

}  // namespace yomiran
