/*
 * Attaches a LexiconIndex to index bytes inside a HDR1 body, accepting them only when signature,
 * fingerprint and unit table size agree; ForEachPrefix then reads through the pointers set here.
 */
#include "dictionary/lexicon_index.h"

#include <cstring>

namespace yomiran {

const char kLexiconIndexSignature[4] = {'D', 'A', 'U', '1'};

void LexiconIndex::Map(ByteView header, const LexiconFingerprint& fingerprint) {
  // Cleared first, so that every early return leaves the index empty().
  labels_ = nullptr;
  units_ = nullptr;
  unitCount_ = 0;
  constexpr size_t kTables = kLexiconIndexHeaderSize + 2 * kLexiconIndexLabelCount;
  if (!header.Has(kLexiconIndexOffset, kTables)) return;
  const uint8_t* index = header.data + kLexiconIndexOffset;
  if (std::memcmp(index, kLexiconIndexSignature, 4) != 0 ||
      ReadU32(index + 4) != fingerprint.trieBytes ||
      ReadU32(index + 8) != fingerprint.keyMapBytes ||
      ReadU32(index + 12) != fingerprint.tokenBytes ||
      ReadU32(index + 16) != fingerprint.keyCount)
    return;
  const uint64_t unitCount = ReadU32(index + 24);
  const size_t unitsAt = kLexiconIndexOffset + kTables;
  // The check of the tables above keeps this subtraction from wrapping, and dividing avoids
  // multiplying an unchecked count.
  if (unitCount == 0 || (header.size - unitsAt) / kLexiconIndexUnitSize < unitCount) return;
  labels_ = index + kLexiconIndexHeaderSize;
  units_ = header.data + unitsAt;
  unitCount_ = unitCount;
}

}  // namespace yomiran
