/*
 * Serializes dictionary data into byte strings: token records, the section bodies that start with
 * a four-character tag, and the framed whole. Unknown-word entries reuse the token encoder and fit
 * its output to a fixed width. Values wider than their field are cut without an error, so callers
 * keep to the ranges themselves. The bodies are built first and framed last.
 */
#include "converter/core/dictionary_writer.h"

#include <algorithm>

#include "converter/core/byte_writer.h"
#include "converter/core/token_record.h"

namespace yomiran {

std::string EncodeTokenRecord(const TokenFields& fields) {
  // The counts are capped to what their header bits can hold: 31 fills five bits and 3 fills two.
  // The appends below use the same capped counts, so the header agrees with the bytes that follow.
  const size_t codeCount = std::min<size_t>(fields.moraCodes.size(), 31);
  const size_t ruleCount = std::min<size_t>(fields.ruleBytes.size(), 3);
  std::string out;
  AppendU16(&out, fields.posId & kPosIdMask);
  AppendU16(&out, static_cast<uint16_t>(fields.wordCost));
  out.push_back(static_cast<char>(kLexiconTokenTag |
                                  (fields.hasModeBytes ? kExtendedHeaderBit : 0) |
                                  ruleCount));
  // The low five bits hold the mora count and bit 5 the continuative flag. Five codes in a
  // continuative form with both unused bits set give 0xC0 | 0x20 | 5 = 0xE5.
  out.push_back(static_cast<char>((fields.countByteUnusedBits & 0xC0) |
                                  (fields.continuative ? 0x20 : 0) | codeCount));
  // The join mark sits in bits 5-6 above the five accent bits. Join mark 2 with accent 3 and the
  // top bit set gives 0x80 | 0x40 | 0x03 = 0xC3.
  out.push_back(static_cast<char>((fields.accentByteUnusedBits & 0x80) |
                                  ((fields.joinMark & 0x03) << 5) |
                                  (fields.accent & 0x1F)));
  if (fields.hasModeBytes)
    out.append(fields.modeBytes.begin(), fields.modeBytes.end());
  out.append(fields.moraCodes.begin(), fields.moraCodes.begin() + codeCount);
  out.append(fields.ruleBytes.begin(), fields.ruleBytes.begin() + ruleCount);
  return out;
}

std::string EncodeUnknownWordTable(const std::vector<UnknownWordEntryFields>& entries) {
  std::string out = "UNK1";
  AppendU32(&out, 0);
  // The count field has 16 bits, so the table can describe at most 65535 entries.
  AppendU16(&out, static_cast<uint16_t>(entries.size()));
  for (const UnknownWordEntryFields& entry : entries) {
    std::string record = EncodeTokenRecord(entry.token);
    // A record without mode bytes or mora codes is 7 bytes plus its rule bytes. Fixing it at 8
    // pads a record with no rule and keeps one rule byte; anything longer is cut. With the 2-byte
    // mask each entry is 10 bytes.
    record.resize(8, '\0');
    AppendU16(&out, entry.categoryMask);
    out.append(record);
  }
  return out;
}

std::string EncodePosTable(const std::array<std::array<uint16_t, 2>, 4>& ranges,
                           const std::vector<uint8_t>& classes) {
  std::string out = "POS1";
  AppendU32(&out, 0);
  for (const std::array<uint16_t, 2>& range : ranges) {
    AppendU16(&out, range[0]);
    AppendU16(&out, range[1]);
  }
  AppendU16(&out, static_cast<uint16_t>(classes.size()));
  out.append(classes.begin(), classes.end());
  return out;
}

std::string EncodeConnectionMatrix(int16_t columns, int16_t rows,
                                   const std::vector<int16_t>& cells) {
  std::string out = "MTX1";
  // Two bytes per cell: a matrix of 3 columns and 2 rows has 6 cells and writes 12. The caller
  // supplies columns times rows cells, already in row order, since they are copied as they come.
  AppendU32(&out, static_cast<uint32_t>(cells.size() * 2));
  AppendU16(&out, static_cast<uint16_t>(columns));
  AppendU16(&out, static_cast<uint16_t>(rows));
  for (int16_t cell : cells) AppendU16(&out, static_cast<uint16_t>(cell));
  return out;
}

std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd) {
  std::string out;
  out.reserve(unkd.size() + posd.size() + mcgd.size() + mtxd.size() + mstd.size() + 40);
  AppendFrame(&out, "UNKD", unkd);
  AppendFrame(&out, "POSD", posd);
  AppendFrame(&out, "MCGD", mcgd);
  AppendFrame(&out, "MTXD", mtxd);
  AppendFrame(&out, "MSTD", mstd);
  return out;
}

}  // namespace yomiran
