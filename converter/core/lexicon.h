// The lexicon image and its lookups.
//
// An image is four frames: "HDR1" (free header bytes), "TRI1" (u32 S, then a
// marisa-trie image of S bytes, padded to 4), "MAP1" (one u32 offset into the
// TOK1 body per key id) and "TOK1" (the values). Keys are texts as UTF-16LE
// bytes. A word lexicon's values are token records; the reading-fragment
// lexicon's values are zero-terminated mora-code strings.
#ifndef YOMIRAN_CONVERTER_CORE_LEXICON_H_
#define YOMIRAN_CONVERTER_CORE_LEXICON_H_

#include <marisa.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "converter/core/byte_view.h"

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
  marisa::Trie trie;

  uint32_t keyCount = 0;
  size_t tokenAreaSize = 0;
  marisa::Agent agent;
};

// Checks the image and fills the view; returns a LexiconCode. Every frame
// must lie inside image, and the key map must cover every key of the trie.
int MapLexicon(ByteView image, Lexicon* lexicon);

// One result of a word lookup: a key that is a prefix of the text and one of
// its token records.
struct WordMatch {
  uint32_t length;          // key length in UTF-16 code units
  const uint8_t* record;    // the token record, inside the token area
};

// Common-prefix lookup of the word lexicons at position start of text
// (length code units): all keys of system by increasing length, each with its
// records in stored order, then the same for user when user.tokenArea is not
// null. Returns false, with matches empty, when the lookup is abandoned: a
// key whose first record lacks the lexicon tag, or whose key map offset lies
// outside the token area. A record list that runs out of the token area ends
// there. May throw marisa::Exception.
bool LookupWords(Lexicon& system, Lexicon& user, const char16_t* text,
                 size_t length, size_t start, std::vector<WordMatch>* matches);

// Longest-prefix value of the reading-fragment lexicon over text[start, end):
// the zero-terminated code string of the longest key that is a prefix of the
// span, and the key's length in code units. Returns false when no key
// matches (or the longest key's value lies outside the token area). codes
// points into the token area; codeCount excludes the terminator, and a value
// that runs to the end of the token area without one ends there.
bool LongestPrefixValue(Lexicon& lexicon, const char16_t* text, size_t start,
                        size_t end, const uint8_t** codes, size_t* codeCount,
                        size_t* keyLength);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_LEXICON_H_
