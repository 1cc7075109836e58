// The lookups of a mapped lexicon (lexicon_image.h maps and writes images).
#ifndef YOMIRAN_DICTIONARY_LEXICON_H_
#define YOMIRAN_DICTIONARY_LEXICON_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/lexicon_image.h"

namespace yomiran {

// One result of a word lookup: a key that is a prefix of the text and one of
// its token records.
struct WordMatch {
  uint32_t length;          // key length in UTF-16 code units
  const uint8_t* record;    // the token record, inside the token area
};

// Common-prefix lookup of the word lexicons at position start of text
// (length code units): all keys of system by increasing length, each with its
// records in stored order, then the same for user when user.tokenArea is not
// null. A lexicon with an index is searched through it, any other through
// its trie; both find the same. Returns false, with matches empty, when the
// lookup is abandoned: a key whose first record lacks the lexicon tag, or
// whose first record offset (from the key map or the index) lies outside
// the token area. A record list that runs out of the token area ends there.
// May throw marisa::Exception.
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

#endif  // YOMIRAN_DICTIONARY_LEXICON_H_
