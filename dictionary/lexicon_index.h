// The double-array index of a word lexicon: a faster common-prefix search
// that leads from the text straight to each key's first token record.
//
// The index lives in the lexicon's HDR1 body, after the 80 bytes of header
// text, so that a reader that ignores the header still sees a sound image:
//
//   0   4       "DAU1"
//   4   4 x u32 the lexicon it indexes: the body sizes of TRI1, MAP1 and
//               TOK1, and the number of keys (MAP1 entries)
//   20  u32     L, the number of labels (label 0 ends a key)
//   24  u32     U, the number of units
//   28  65536 x u16  the label of every UTF-16 code unit, 0 for code units
//               that no key holds
//   .   U x {u32 word, u16 label}  the units; unit 0 is the root
//
// Every node has a base of its own. The child of node s under label c is
// unit t = base(s) + c when t's label is c. A node whose word has the top bit
// set is a leaf: a key ends there, and the other bits are the offset in the
// token area of the key's first record. Any other node's word is its base; a
// key ends at it when unit e = base(s) has the label 0, and e's word is then
// that offset. Units that belong to no node have the label 0xFFFF.
//
// Nothing of the index is checked when it is mapped; every step of a search
// checks the unit it reads, so damaged index bytes give wrong hits (which the
// token area's own checks then meet), never a read outside the index.
#ifndef YOMIRAN_DICTIONARY_LEXICON_INDEX_H_
#define YOMIRAN_DICTIONARY_LEXICON_INDEX_H_

#include <cstddef>
#include <cstdint>

#include "base/byte_view.h"

namespace yomiran {

// Where the index starts in the HDR1 body.
constexpr size_t kLexiconIndexOffset = 80;
constexpr size_t kLexiconIndexHeaderSize = 28;
constexpr size_t kLexiconIndexLabelCount = 65536;
constexpr size_t kLexiconIndexUnitSize = 6;
constexpr uint32_t kLexiconIndexLeafBit = 0x80000000;
constexpr uint16_t kLexiconIndexFreeLabel = 0xFFFF;
extern const char kLexiconIndexSignature[4];

// The lexicon an index belongs to: an index made for other frames is stale.
struct LexiconFingerprint {
  uint32_t trieBytes = 0;
  uint32_t keyMapBytes = 0;
  uint32_t tokenBytes = 0;
  uint32_t keyCount = 0;
};

// A mapped index. The bytes are not owned; an empty index (no units) finds
// nothing and tells the lexicon to search its trie instead. Searches only
// read, so one index may be searched by several threads at once.
class LexiconIndex {
 public:
  // Maps the index in header (a HDR1 body) when its signature and
  // fingerprint match and its tables fit the body; otherwise the index
  // stays empty. Reads only the index's own header.
  void Map(ByteView header, const LexiconFingerprint& fingerprint);

  bool empty() const { return unitCount_ == 0; }

  // Calls hit(keyLength, firstRecordOffset) for every key that is a prefix of
  // text[start, end) and at least one code unit long, shortest first, until
  // hit returns false. The offsets are as stored: not checked against the
  // token area.
  template <typename Hit>
  void ForEachPrefix(const char16_t* text, size_t start, size_t end, Hit hit) const {
    if (empty()) return;
    uint32_t word = Word(0);  // the base of the node reached: never a leaf's
    if ((word & kLexiconIndexLeafBit) != 0) return;
    for (size_t i = start; i < end; ++i) {
      const uint16_t label = ReadU16(labels_ + 2 * static_cast<uint16_t>(text[i]));
      if (label == 0) return;
      const uint64_t child = static_cast<uint64_t>(word) + label;
      if (child >= unitCount_ || Label(child) != label) return;
      word = Word(child);
      const auto length = static_cast<uint32_t>(i + 1 - start);
      if ((word & kLexiconIndexLeafBit) != 0) {
        hit(length, word & ~kLexiconIndexLeafBit);
        return;
      }
      if (word < unitCount_ && Label(word) == 0 && !hit(length, Word(word))) return;
    }
  }

 private:
  uint32_t Word(uint64_t unit) const { return ReadU32(units_ + kLexiconIndexUnitSize * unit); }
  uint16_t Label(uint64_t unit) const {
    return ReadU16(units_ + kLexiconIndexUnitSize * unit + 4);
  }

  const uint8_t* labels_ = nullptr;
  const uint8_t* units_ = nullptr;
  uint64_t unitCount_ = 0;
};

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_LEXICON_INDEX_H_
