// Encoders of dictionary data: token records and the sections of ymdic.bin.
// The system-dictionary builder, the user-dictionary compiler and the tests'
// dictionaries all write through these.
#ifndef YOMIRAN_CONVERTER_CORE_DICTIONARY_WRITER_H_
#define YOMIRAN_CONVERTER_CORE_DICTIONARY_WRITER_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace yomiran {

// The fields of one token record.
struct TokenFields {
  uint16_t posId = 0;      // 15 bits
  int16_t wordCost = 0;
  std::vector<uint8_t> moraCodes;  // at most 31
  uint8_t accent = 0;              // 0-31
  bool continuative = false;  // a continuative form of a verb or auxiliary
  uint8_t joinMark = 0;       // a JoinMark, 0-3
  bool hasModeBytes = false;       // writes the extended header
  std::array<uint8_t, 3> modeBytes = {0, 0, 0};
  std::vector<uint8_t> ruleBytes;  // at most 3
  // Bits that readers ignore: bits 6-7 of the count byte and bit 7 of the
  // accent byte. Compiled user dictionaries set both top bits.
  uint8_t countByteUnusedBits = 0;
  uint8_t accentByteUnusedBits = 0;
};

// Encodes one record with the lexicon tag; the last-record flag is left to
// the lexicon image writer. Fields beyond their bit widths are cut to them.
std::string EncodeTokenRecord(const TokenFields& fields);

// One entry of the unknown-word table: the character categories it applies
// to and its token record (no mora codes, at most one rule byte).
struct UnknownWordEntryFields {
  uint16_t categoryMask = 0;
  TokenFields token;
};

// The UNKD body: "UNK1", 4 unused bytes, the count and the 10-byte entries.
std::string EncodeUnknownWordTable(const std::vector<UnknownWordEntryFields>& entries);

// The POSD body: "POS1", 4 unused bytes, the ranges in PosRange order (first, last),
// the count and one class byte per part-of-speech id.
std::string EncodePosTable(const std::array<std::array<uint16_t, 2>, 4>& ranges,
                           const std::vector<uint8_t>& classes);

// The MTXD body: "MTX1", the cell bytes, the dimensions and the cells, row r
// holding the costs of every left id for right id r.
std::string EncodeConnectionMatrix(int16_t columns, int16_t rows,
                                   const std::vector<int16_t>& cells);

// ymdic.bin: the five sections framed in their order.
std::string AssembleSystemDictionary(const std::string& unkd, const std::string& posd,
                                     const std::string& mcgd, const std::string& mtxd,
                                     const std::string& mstd);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_DICTIONARY_WRITER_H_
