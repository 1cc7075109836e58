// The word-text table: for every record of the system word lexicon its base
// form, its reading as the dictionary writes it (ハ for the particle は,
// whose pronunciation is ワ) and its accent-combination rule ("C1",
// "名詞%F1/動詞%F2@0"), in the WTXD section after the word lexicon.
//
// Most base forms and readings follow from the record itself
// (converter/core/word_texts.h derives them); the table stores only those
// that do not, and every text once. A record is found by its offset in the
// lexicon's token area: each block of 256 bytes of the area names the
// first record that starts in it, and the records from there are walked
// to the one asked for (a few, near the record itself).
//
//   0   "WTX2"
//   4   u32 R   records of the word lexicon (fewer than 2^24)
//   8   u32 T   bytes of its token area (the table belongs to that area)
//   12  u32 I   context ids with a base-form rule (ids 0 to I - 1)
//   16  u32 C   chain rules named by a record's code (at most 7)
//   20  u32 E   stored texts
//   24  u32 P   bytes of the texts
//   28  u32 blocks[ceil(T / 256)]  bits 0-7: where in the block the first
//       record that starts in it begins, bits 8-31: its number;
//       0xFFFFFFFF for a block where none starts
//   .   u32 chainRules[C]          text positions
//   .   I x {u32 cut, u32 append}  an id's base form: the record's key
//       without its last cut UTF-16 units, then the text at append
//   .   ceil(R / 2) bytes          4 bits a record (the low half for an even
//       record): bits 0-2 its chain rule's index, 7 for a stored one; bit
//       3 set when a base form or reading of it is stored
//   .   E x {u32 record * 4 + field, u32 text}  ascending
//   .   P bytes of texts: each a length byte and as many bytes of UTF-8
//
// A body of another version ("WTX1") is no table of this layout: the
// loader leaves it aside, as if the dictionary had none.
//
// A view of a checked body: used in place and shared read-only by any
// number of threads.
#ifndef YOMIRAN_DICTIONARY_WORD_TEXT_TABLE_H_
#define YOMIRAN_DICTIONARY_WORD_TEXT_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_view.h"

namespace yomiran {

// The texts a record may carry.
enum class WordTextField : uint8_t {
  kBaseForm = 0,
  kReading = 1,
  kChainRule = 2,
};

// How the base form of an id's words follows from the key: drop the last
// cut units, then append.
struct BaseFormRule {
  uint32_t cut = 0;
  std::string_view append;
};

class WordTextTable {
 public:
  WordTextTable() = default;

  // Whether body is a table of another version than this reader's.
  static bool IsOtherVersion(ByteView body);

  // Checks body (a bounded view) against the word lexicon's token area of
  // tokenAreaSize bytes: the magic, the counts and the parts' sizes that
  // fill the body, blocks whose records lie inside the area in rising
  // order, stored rows in ascending order of records it has. Returns false,
  // leaving the table empty, for a body that fails. A text position is
  // checked where it is read: one outside the texts gives the empty text.
  bool Attach(ByteView body, size_t tokenAreaSize);

  bool present() const { return recordCount_ != 0; }

  // The number of the record at offset in tokenArea (the area the table was
  // attached for). Returns false when no record starts there, walking from
  // the first record of its block; a damaged record on the way ends the
  // walk.
  bool RecordAt(const uint8_t* tokenArea, size_t offset, uint32_t* record) const;

  // What the table keeps of record, found in one search of the stored
  // rows (a record's rows lie together): whether a base form, a reading and
  // a chain rule of its own are stored and which, and its chain rule (the
  // text its code names or the stored one; empty when it has neither).
  struct Entry {
    bool hasBaseForm = false;
    bool hasReading = false;
    bool hasStoredChainRule = false;
    std::string_view baseForm;
    std::string_view reading;
    std::string_view chainRule;
  };
  Entry Find(uint32_t record) const;

  // The text of field stored for record, when one is.
  bool Stored(uint32_t record, WordTextField field, std::string_view* text) const;

  // The chain rule of record: the text its code names or the stored one;
  // empty when it has neither.
  std::string_view ChainRule(uint32_t record) const;

  // The base-form rule of id; a rule that changes nothing for an id beyond
  // the table.
  BaseFormRule BaseFormRuleOf(uint16_t id) const;

 private:
  std::string_view TextAt(uint32_t position) const;

  uint8_t CodeOf(uint32_t record) const;

  const uint8_t* blocks_ = nullptr;
  const uint8_t* chainRules_ = nullptr;
  const uint8_t* rules_ = nullptr;
  const uint8_t* codes_ = nullptr;
  const uint8_t* rows_ = nullptr;
  const uint8_t* texts_ = nullptr;
  uint32_t recordCount_ = 0;
  uint32_t tokenBytes_ = 0;
  uint32_t ruleCount_ = 0;
  uint32_t chainRuleCount_ = 0;
  uint32_t rowCount_ = 0;
  uint32_t textBytes_ = 0;
};

// What the table keeps of one record: its offset in the token area, its
// chain rule, and the base form and reading that must be stored (empty
// when the derived one is right).
struct WordTextRecord {
  uint32_t offset = 0;
  std::string chainRule;
  std::string baseForm;
  std::string reading;
};

// A base-form rule as the writer takes it.
struct BaseFormRuleText {
  uint32_t cut = 0;
  std::string append;
};

// The body of the table of records (any order; each offset once) in a
// token area of tokenAreaSize bytes, with rules[id] the base-form rule of
// each id. Returns false, with *error, for a text longer than 255 bytes or
// 2^24 records or more.
bool EncodeWordTextTable(std::vector<WordTextRecord> records, size_t tokenAreaSize,
                         const std::vector<BaseFormRuleText>& rules, std::string* body,
                         std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_WORD_TEXT_TABLE_H_
