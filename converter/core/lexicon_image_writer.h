// Writes lexicon images: the one writer behind the user-dictionary compiler
// and the system-dictionary builder.
#ifndef YOMIRAN_CONVERTER_CORE_LEXICON_IMAGE_WRITER_H_
#define YOMIRAN_CONVERTER_CORE_LEXICON_IMAGE_WRITER_H_

#include <string>
#include <vector>

namespace yomiran {

// One entry: a key text and one value.
struct LexiconEntry {
  std::u16string key;
  std::string value;
};

enum class LexiconValueKind {
  // Each value is one token record; the last record of every key gets the
  // last-record flag, the others lose it.
  kTokenRecords,
  // Values are written as given (zero-terminated mora-code strings).
  kPlain,
};

// The header of a compiled user dictionary: the 34 characters
// "YMRAN Ver.3 user dic. KOGANE Corp." and 46 zero bytes.
std::string UserDictionaryHeader();

// Builds the image "HDR1" header, "TRI1" trie, "MAP1" key map, "TOK1" values
// from entries in their order. Every entry adds its key with weight 1.0 to a
// marisa-trie built with trieConfig (marisa's configuration flags; 0 for its
// defaults); entries with equal keys share one key id, and their values lie
// back to back in entry order. Returns false, with image untouched, when the
// trie library fails or the image would exceed the 32-bit lengths of its
// frames.
bool WriteLexiconImage(const std::vector<LexiconEntry>& entries,
                       const std::string& header, LexiconValueKind kind,
                       std::string* image, int trieConfig = 0);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_LEXICON_IMAGE_WRITER_H_
