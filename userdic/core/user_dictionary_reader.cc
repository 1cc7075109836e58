/*
 * Turns a compiled user dictionary back into word entries. File bytes are mapped as a lexicon, the
 * trie yields its keys, and each key's id leads to an offset in the token area where its records
 * follow one another. A byte total shared by all keys bounds the walk. A failure at any stage
 * leaves the caller no entries.
 */
#include "userdic/core/user_dictionary_reader.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "Goiroku.h"
#include "base/file_reader.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/token_record.h"
#include "userdic/core/entry_check.h"
#include "userdic/core/reading_table.h"

namespace yomiran {
namespace {

constexpr char16_t kAccentMark = u'\'';

// The mark follows mora number accent: with three morae and accent 2 it stands between the second
// and third. Accent 0 never equals i + 1, so such a reading gets no mark.
std::u16string ReadingOf(const TokenRecord& record) {
  std::u16string reading;
  const int count = record.moraCount();
  for (int i = 0; i < count; ++i) {
    reading += ReadingTextOf(record.moraCodes()[i]);
    if (i + 1 == record.accent()) reading += kAccentMark;
  }
  return reading;
}

// Appends the entries of the records of one key. recordBytes counts the
// bytes of every record read so far: in a sound image every record belongs
// to one key, so they never add up to more than the token area.
int AppendKeyEntries(const Lexicon& lexicon, const marisa::Key& key,
                     size_t* recordBytes, std::vector<WordEntry>* entries) {
  if (key.id() >= lexicon.keyCount) return GOIROKU_ERR_USER_DIC_BROKEN;
  size_t offset = lexicon.ValueOffset(key.id());
  if (offset >= lexicon.tokenAreaSize) return GOIROKU_ERR_USER_DIC_BROKEN;
  const std::u16string surface = ExportedSurface(LexiconKeyText(key.ptr(), key.length()));
  for (bool first = true;; first = false) {
    const uint8_t* bytes = lexicon.tokenArea + offset;
    // If a record ending exactly at the end of the area lacks the last flag, the next round passes
    // a remaining length of 0 here.
    const size_t size = TokenRecordSize(bytes, lexicon.tokenAreaSize - offset);
    if (size == 0) return GOIROKU_ERR_USER_DIC_BROKEN;
    const TokenRecord record(bytes);
    if (first && !record.hasLexiconTag()) return GOIROKU_ERR_USER_DIC_BROKEN;
    *recordBytes += size;
    // In an area of 100 bytes, two keys sharing one 60-byte record reach 120 and fail. This also
    // keeps overlapping keys from multiplying the entries far beyond the image's size.
    if (*recordBytes > lexicon.tokenAreaSize) return GOIROKU_ERR_USER_DIC_BROKEN;
    entries->push_back(WordEntry{surface, ReadingOf(record), record.posId()});
    if (record.isLast()) return GOIROKU_OK;
    offset += size;
  }
}

int WalkKeys(Lexicon& lexicon, std::vector<WordEntry>* entries) {
  marisa::Agent agent;
  // Every key begins with the empty query, so the search visits them all; the agent holds its
  // progress between calls.
  agent.set_query("", 0);
  size_t recordBytes = 0;
  while (lexicon.trie.predictive_search(agent)) {
    const int code = AppendKeyEntries(lexicon, agent.key(), &recordBytes, entries);
    if (code != GOIROKU_OK) return code;
  }
  return GOIROKU_OK;
}

}  // namespace

int ParseUserDictionary(ByteView image, std::vector<WordEntry>* entries) {
  entries->clear();
  int code;
  try {
    Lexicon lexicon;
    code = MapLexicon(image, &lexicon, TrieUse::kAlways) == kLexiconOk
               ? WalkKeys(lexicon, entries)
               : GOIROKU_ERR_USER_DIC_BROKEN;
  } catch (const marisa::Exception&) {
    code = GOIROKU_ERR_USER_DIC_INTERNAL;
  } catch (const std::bad_alloc&) {
    code = GOIROKU_ERR_USER_DIC_INTERNAL;
  }
  // Keys read before the failure have already added entries, which are dropped here.
  if (code != GOIROKU_OK) entries->clear();
  return code;
}

int ReadUserDictionary(const char* path, std::vector<WordEntry>* entries) {
  entries->clear();
  std::string bytes;
  const FileReadResult read = ReadWholeFile(path, &bytes, kDictionaryFileLimits);
  if (read == FileReadResult::kNotOpened || read == FileReadResult::kNotRegular ||
      read == FileReadResult::kTooLarge)
    std::fprintf(stderr, "%s: %s\n", path, ReadFailureCause(read, errno));
  if (read != FileReadResult::kRead) return GOIROKU_ERR_USER_DIC_READ;
  // The view points into bytes, which must outlive the parse.
  const ByteView image = ViewOf(bytes);
  return ParseUserDictionary(image, entries);
}

}  // namespace yomiran
