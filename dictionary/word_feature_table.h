// The word-feature table: the part-of-speech names of every context id, in
// the WFTD section that follows the word lexicon in ymdic.bin. Dictionaries
// without it still load; their words then carry no names.
//
//   0   "WFT1"
//   4   u32 count: the ids 0 to count - 1
//   8   u32 ends[count]: where each id's text ends, counted from the start
//       of the texts; each text begins where the one before it ends
//   8 + 4 count  the texts, UTF-8: "pos,pos1,pos2,pos3,conjugation type,
//       conjugation form" ("名詞,一般,*,*,*,*"); an id without names has
//       the empty text
//
// A view of a checked body; it is used in place and shared read-only.
#ifndef YOMIRAN_DICTIONARY_WORD_FEATURE_TABLE_H_
#define YOMIRAN_DICTIONARY_WORD_FEATURE_TABLE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_view.h"

namespace yomiran {

class WordFeatureTable {
 public:
  WordFeatureTable() = default;

  // Checks body (a bounded view): the magic, the count and ends that lie
  // inside it and never fall. Returns false, leaving the table empty, for a
  // body that fails.
  bool Attach(ByteView body);

  bool present() const { return count_ != 0; }

  // The names of id, or empty for an id at or beyond the count.
  std::string_view FeaturesOf(uint16_t id) const;

 private:
  const uint8_t* ends_ = nullptr;
  const char* texts_ = nullptr;
  uint32_t count_ = 0;
};

// The body of a table of the texts of ids 0, 1, ... in order.
std::string EncodeWordFeatureTable(const std::vector<std::string>& features);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_WORD_FEATURE_TABLE_H_
