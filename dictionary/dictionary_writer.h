// The writer of token records (token_record.h reads them). The
// system-dictionary builder, the user-dictionary compiler and the tests'
// dictionaries all write their records through it.
#ifndef YOMIRAN_DICTIONARY_DICTIONARY_WRITER_H_
#define YOMIRAN_DICTIONARY_DICTIONARY_WRITER_H_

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

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_DICTIONARY_WRITER_H_
