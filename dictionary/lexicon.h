// The lookups of a mapped lexicon (lexicon_image.h maps and writes images).
#ifndef YOMIRAN_DICTIONARY_LEXICON_H_
#define YOMIRAN_DICTIONARY_LEXICON_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/lexicon_image.h"
#include "dictionary/token_record.h"

namespace yomiran {

// One result of a word lookup: a key that is a prefix of the text and one of
// its token records.
struct WordMatch {
  uint32_t length;          // key length in UTF-16 code units
  const uint8_t* record;    // the token record, inside the token area
};

// Common-prefix lookup of the word lexicons at position start of text
// (length code units): calls onWord(keyLength, record) for all keys of
// system by increasing length, each with its records in stored order, then
// the same for user when user.tokenArea is not null. A lexicon with an index
// is searched through it, any other through its trie; both find the same.
// Returns false when the lookup is abandoned: a key whose first record lacks
// the lexicon tag, or whose first record offset (from the key map or the
// index) lies outside the token area; the words handed out before then are
// to be dropped. A record list that runs out of the token area ends there.
// May throw marisa::Exception.
template <typename OnWord>
bool ForEachWord(Lexicon& system, Lexicon& user, const char16_t* text, size_t length,
                 size_t start, OnWord&& onWord);

// ForEachWord into matches (emptied first), which stay empty when the lookup
// is abandoned.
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

namespace lexicon_lookup {

// Asks for the cache line at p ahead of its use.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The offset of key id's first value, or false when the key map has none or
// it points outside the token area.
inline bool FirstValueOffset(const Lexicon& lexicon, size_t id, size_t* offset) {
  if (id >= lexicon.keyCount) return false;
  *offset = lexicon.ValueOffset(id);
  return *offset < lexicon.tokenAreaSize;
}

// Hands out the records of the key whose first record is at offset; false
// when the first record lacks the tag.
template <typename OnWord>
bool ForEachRecord(const Lexicon& lexicon, size_t offset, uint32_t length, OnWord& onWord) {
  if (lexicon.tokenAreaSize - offset < 5 ||
      !TokenRecord(lexicon.tokenArea + offset).hasLexiconTag())
    return false;
  for (;;) {
    const uint8_t* record = lexicon.tokenArea + offset;
    const size_t size = TokenRecordSize(record, lexicon.tokenAreaSize - offset);
    if (size == 0) return true;
    onWord(length, record);
    if (TokenRecord(record).isLast()) return true;
    offset += size;
  }
}

// A key that the common-prefix search found, before its records are read.
struct KeyHit {
  size_t id;
  uint32_t length;  // in code units
};
constexpr size_t kKeyBatch = 32;

// Hands out the records of keys in order; false when one of them lacks a
// valid first record (the lookup is then abandoned whatever the others
// hold). The key map entries and the records lie far apart in a large
// image: all records are asked for before the first is read.
template <typename OnWord>
bool ForEachKeyRecord(const Lexicon& lexicon, const KeyHit* keys, size_t count, OnWord& onWord) {
  size_t offsets[kKeyBatch];
  for (size_t i = 0; i < count; ++i) {
    if (!FirstValueOffset(lexicon, keys[i].id, &offsets[i])) return false;
    Prefetch(lexicon.tokenArea + offsets[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    if (!ForEachRecord(lexicon, offsets[i], keys[i].length, onWord)) return false;
  }
  return true;
}

// The search through the index: its hits name the first records directly.
template <typename OnWord>
bool ForEachIndexWord(const Lexicon& lexicon, const char16_t* text, size_t length, size_t start,
                      OnWord& onWord) {
  struct RecordHit {
    uint32_t offset;
    uint32_t length;
  };
  RecordHit hits[kKeyBatch];
  size_t count = 0;
  bool whole = true;
  auto flush = [&] {
    for (size_t i = 0; i < count && whole; ++i)
      whole = ForEachRecord(lexicon, hits[i].offset, hits[i].length, onWord);
    count = 0;
  };
  lexicon.index.ForEachPrefix(text, start, length, [&](uint32_t keyLength, uint32_t offset) {
    if (offset >= lexicon.tokenAreaSize) return whole = false;
    Prefetch(lexicon.tokenArea + offset);
    hits[count++] = RecordHit{offset, keyLength};
    if (count == kKeyBatch) flush();
    return whole;
  });
  flush();
  return whole;
}

// Keys are UTF-16LE; on a little-endian machine a char16_t text already is
// its key bytes.
#if !defined(_WIN32) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "lexicon keys are read in place as little-endian UTF-16"
#endif

inline void SetQuery(marisa::Agent* agent, const char16_t* text, size_t start, size_t end) {
  agent->set_query(reinterpret_cast<const char*>(text + start),
                   (end - start) * sizeof(char16_t));
}

template <typename OnWord>
bool ForEachLexiconWord(Lexicon& lexicon, const char16_t* text, size_t length, size_t start,
                        OnWord& onWord) {
  if (!lexicon.index.empty()) return ForEachIndexWord(lexicon, text, length, start, onWord);
  SetQuery(&lexicon.agent, text, start, length);
  KeyHit keys[kKeyBatch];
  size_t count = 0;
  while (lexicon.trie.common_prefix_search(lexicon.agent)) {
    const marisa::Key& key = lexicon.agent.key();
    const uint32_t keyLength = static_cast<uint32_t>(key.length() / 2);
    // A key shorter than one code unit covers no text; only a damaged image
    // holds one.
    if (keyLength == 0) continue;
    // The key map entry is fetched while the search goes on.
    if (key.id() < lexicon.keyCount) Prefetch(lexicon.keyMap + 4 * key.id());
    keys[count++] = KeyHit{key.id(), keyLength};
    if (count == kKeyBatch) {
      if (!ForEachKeyRecord(lexicon, keys, count, onWord)) return false;
      count = 0;
    }
  }
  return ForEachKeyRecord(lexicon, keys, count, onWord);
}

}  // namespace lexicon_lookup

template <typename OnWord>
bool ForEachWord(Lexicon& system, Lexicon& user, const char16_t* text, size_t length,
                 size_t start, OnWord&& onWord) {
  if (!lexicon_lookup::ForEachLexiconWord(system, text, length, start, onWord)) return false;
  return user.tokenArea == nullptr ||
         lexicon_lookup::ForEachLexiconWord(user, text, length, start, onWord);
}

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_LEXICON_H_
