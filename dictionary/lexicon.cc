#include "dictionary/lexicon.h"

#include <algorithm>

#include "dictionary/token_record.h"

namespace yomiran {
namespace {

// Keys are UTF-16LE; on a little-endian machine a char16_t text already is
// its key bytes.
#if !defined(_WIN32) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "lexicon keys are read in place as little-endian UTF-16"
#endif

void SetQuery(marisa::Agent* agent, const char16_t* text, size_t start,
              size_t end) {
  agent->set_query(reinterpret_cast<const char*>(text + start),
                   (end - start) * sizeof(char16_t));
}

// The offset of key id's first value, or false when the key map has none or
// it points outside the token area.
bool FirstValueOffset(const Lexicon& lexicon, size_t id, size_t* offset) {
  if (id >= lexicon.keyCount) return false;
  *offset = lexicon.ValueOffset(id);
  return *offset < lexicon.tokenAreaSize;
}

// Asks for the cache line at p ahead of its use.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// Appends the records of the key whose first record is at offset; false when
// the first record lacks the tag.
bool AppendRecords(const Lexicon& lexicon, size_t offset, uint32_t length,
                   std::vector<WordMatch>* matches) {
  if (lexicon.tokenAreaSize - offset < 5 ||
      !TokenRecord(lexicon.tokenArea + offset).hasLexiconTag())
    return false;
  for (;;) {
    const uint8_t* record = lexicon.tokenArea + offset;
    const size_t size =
        TokenRecordSize(record, lexicon.tokenAreaSize - offset);
    if (size == 0) return true;
    matches->push_back(WordMatch{length, record});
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

// Appends the records of keys in order; false when one of them lacks a
// valid first record (the lookup is then abandoned whatever the others
// hold). The key map entries and the records lie far apart in a large
// image: all records are asked for before the first is read.
bool AppendKeys(const Lexicon& lexicon, const KeyHit* keys, size_t count,
                std::vector<WordMatch>* matches) {
  size_t offsets[kKeyBatch];
  for (size_t i = 0; i < count; ++i) {
    if (!FirstValueOffset(lexicon, keys[i].id, &offsets[i])) return false;
    Prefetch(lexicon.tokenArea + offsets[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    if (!AppendRecords(lexicon, offsets[i], keys[i].length, matches)) return false;
  }
  return true;
}

// The search through the index: its hits name the first records directly.
bool LookupIndex(const Lexicon& lexicon, const char16_t* text, size_t length,
                 size_t start, std::vector<WordMatch>* matches) {
  struct RecordHit {
    uint32_t offset;
    uint32_t length;
  };
  RecordHit hits[kKeyBatch];
  size_t count = 0;
  bool whole = true;
  auto flush = [&] {
    for (size_t i = 0; i < count && whole; ++i)
      whole = AppendRecords(lexicon, hits[i].offset, hits[i].length, matches);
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

bool LookupLexicon(Lexicon& lexicon, const char16_t* text, size_t length,
                   size_t start, std::vector<WordMatch>* matches) {
  if (!lexicon.index.empty()) return LookupIndex(lexicon, text, length, start, matches);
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
      if (!AppendKeys(lexicon, keys, count, matches)) return false;
      count = 0;
    }
  }
  return AppendKeys(lexicon, keys, count, matches);
}

}  // namespace

bool LookupWords(Lexicon& system, Lexicon& user, const char16_t* text,
                 size_t length, size_t start, std::vector<WordMatch>* matches) {
  matches->clear();
  bool whole = LookupLexicon(system, text, length, start, matches);
  if (whole && user.tokenArea != nullptr)
    whole = LookupLexicon(user, text, length, start, matches);
  if (!whole) matches->clear();
  return whole;
}

bool LongestPrefixValue(Lexicon& lexicon, const char16_t* text, size_t start,
                        size_t end, const uint8_t** codes, size_t* codeCount,
                        size_t* keyLength) {
  SetQuery(&lexicon.agent, text, start, end);
  size_t id = 0;
  size_t bytes = 0;
  bool found = false;
  while (lexicon.trie.common_prefix_search(lexicon.agent)) {
    if (lexicon.agent.key().length() < 2) continue;
    id = lexicon.agent.key().id();
    bytes = lexicon.agent.key().length();
    found = true;
  }
  size_t offset;
  if (!found || !FirstValueOffset(lexicon, id, &offset)) return false;
  const uint8_t* value = lexicon.tokenArea + offset;
  const size_t available = lexicon.tokenAreaSize - offset;
  size_t count = 0;
  while (count < available && value[count] != 0) ++count;
  *codes = value;
  *codeCount = count;
  *keyLength = bytes / 2;
  return true;
}

}  // namespace yomiran
