/*
 * Packs the fields of one dictionary word into the byte record that lexicon images store, cutting
 * lists and bit fields down to what their slots hold.
 */
#include "dictionary/dictionary_writer.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "dictionary/token_record.h"

namespace yomiran {

std::string EncodeTokenRecord(const TokenFields& fields) {
  // Both counts are clamped before the header is built, so the counts it states match the bytes
  // appended below; 31 codes fill bits 0-4 without reaching 0x20.
  const size_t codeCount = std::min<size_t>(fields.moraCodes.size(), 31);
  const size_t ruleCount = std::min<size_t>(fields.ruleBytes.size(), 3);
  std::string out;
  AppendU16(&out, fields.posId & kPosIdMask);
  AppendU16(&out, static_cast<uint16_t>(fields.wordCost));
  out.push_back(static_cast<char>(kLexiconTokenTag |
                                  (fields.hasModeBytes ? kExtendedHeaderBit : 0) |
                                  ruleCount));
  out.push_back(static_cast<char>((fields.countByteUnusedBits & 0xC0) |
                                  (fields.continuative ? 0x20 : 0) | codeCount));
  // Join mark 2 with accent 3 gives 0x40 | 0x03 = 0x43.
  out.push_back(static_cast<char>((fields.accentByteUnusedBits & 0x80) |
                                  ((fields.joinMark & 0x03) << 5) |
                                  (fields.accent & 0x1F)));
  if (fields.hasModeBytes)
    out.append(fields.modeBytes.begin(), fields.modeBytes.end());
  out.append(fields.moraCodes.begin(), fields.moraCodes.begin() + codeCount);
  out.append(fields.ruleBytes.begin(), fields.ruleBytes.begin() + ruleCount);
  return out;
}

}  // namespace yomiran
