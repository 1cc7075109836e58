// The lexicon image: its layout, the view it is mapped into and its writer.
//
// An image is four frames: "HDR1" (free header bytes; those after the 80th
// may hold the double-array index of lexicon_index.h), "TRI1" (u32 S, then a
// marisa-trie image of S bytes, padded to 4), "MAP1" (one u32 offset into the
// TOK1 body per key id) and "TOK1" (the values). Keys are texts as UTF-16LE
// bytes. A word lexicon's values are token records; the reading-fragment
// lexicon's values are zero-terminated mora-code strings. ym_user.dic is one
// such image; ymdic.bin holds two.
#ifndef YOMIRAN_DICTIONARY_LEXICON_IMAGE_H_
#define YOMIRAN_DICTIONARY_LEXICON_IMAGE_H_

#include <marisa.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_view.h"
#include "dictionary/lexicon_index.h"

namespace yomiran {

// Lexicon codes of MapLexicon.
enum LexiconCode {
  kLexiconOk = 0,
  kLexiconNoHeader = 1,   // the first frame is not "HDR1"
  kLexiconNoTrie = 2,     // the second frame is not "TRI1"
  kLexiconBadTrie = 3,    // the trie image is not a sound marisa-trie image:
                          // the check of images from files or the trie
                          // library rejected it
  kLexiconNoKeyMap = 4,   // the third frame is not "MAP1", or it does not
                          // hold an offset for every key of the trie
  kLexiconNoTokens = 5,   // the fourth frame is not "TOK1"
};

// The view of one mapped image. The image is not owned and must outlive the
// view; the trie is owned and refers to the image in place. A view is used by
// one thread at a time (the query agent lives in it).
struct Lexicon {
  const uint8_t* header = nullptr;
  const uint8_t* keyMap = nullptr;
  // Null while the lexicon is empty or not completely mapped.
  const uint8_t* tokenArea = nullptr;
  // Left unmapped when the view searches through its index alone (see
  // TrieUse); mapped otherwise.
  marisa::Trie trie;

  uint32_t keyCount = 0;
  size_t tokenAreaSize = 0;
  marisa::Agent agent;

  // The frame sizes an index of this lexicon must name, and the index from
  // the header when it names them (empty otherwise: the trie is searched).
  LexiconFingerprint fingerprint;
  LexiconIndex index;

  // The offset in the token area of the first value of key id (below
  // keyCount), as the key map gives it: not checked against the area.
  uint32_t ValueOffset(size_t id) const { return ReadU32(keyMap + 4 * id); }
};

// What a view needs of its trie.
enum class TrieUse {
  // Searches only: when the header holds an index of this lexicon
  // (lexicon_index.h), the view searches through it and the trie is left
  // unchecked and unmapped.
  kUnlessIndexed,
  // Walks the keys of the trie: it is checked and mapped in any case.
  kAlways,
};

// Checks the image and fills the view; returns a LexiconCode. Every frame
// must lie inside image. Unless use and an index spare the trie, the key map
// must cover every key of the trie, and the trie of an image of known size
// is checked before the trie library maps it (an unbounded image is
// trusted).
int MapLexicon(ByteView image, Lexicon* lexicon, TrieUse use = TrieUse::kUnlessIndexed);

// Replaces the HDR1 body of a lexicon image with header. Returns false, with
// image untouched, when image does not start with a HDR1 frame or the new
// image would exceed 32-bit lengths.
bool SetLexiconHeader(const std::string& header, std::string* image);

// The key of a text: its UTF-16LE bytes.
std::string LexiconKeyBytes(std::u16string_view text);

// The text of a key: its bytes read as UTF-16LE (an odd last byte is left
// out).
std::u16string LexiconKeyText(const char* bytes, size_t length);

// One entry to write: a key text and one value.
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

// An 80-byte header: text, then zero bytes.
std::string LexiconHeader(const char* text);

// The header of a compiled user dictionary: the 34 characters
// "YMRAN Ver.3 user dic. KOGANE Corp." and 46 zero bytes.
std::string UserDictionaryHeader();

// Builds the image from entries in their order. Every entry adds its key
// with weight 1.0 to a marisa-trie built with trieConfig (marisa's
// configuration flags; 0 for its defaults); entries with equal keys share
// one key id, and their values lie back to back in entry order. Returns
// false, with image untouched, when the trie library fails or the image
// would exceed the 32-bit lengths of its frames. With valueOffsets, the
// offset of each entry's value in the TOK1 body, by entry.
bool WriteLexiconImage(const std::vector<LexiconEntry>& entries,
                       const std::string& header, LexiconValueKind kind,
                       std::string* image, int trieConfig = 0,
                       std::vector<uint32_t>* valueOffsets = nullptr);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_LEXICON_IMAGE_H_
