/*
 * Maps a lexicon image and finds the words that start at a text position. The image is a chain of
 * four frames: header, trie, key map and token area. A search walks the trie for keys that are
 * prefixes of the text, turns a key id into an offset through the key map, and reads the value
 * there. One kind of lookup collects token records from the system and user lexicons, the other
 * takes the byte string of the longest key. Searches use the agent stored in the lexicon, so a
 * lexicon serves one search at a time.
 */
#include "converter/core/lexicon.h"

#include <algorithm>

#include "converter/core/token_record.h"
#include "converter/core/trie_image_check.h"

namespace yomiran {
namespace {

// Keys are UTF-16LE; on a little-endian machine a char16_t text already is
// its key bytes.
#if !defined(_WIN32) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "lexicon keys are read in place as little-endian UTF-16"
#endif

// The trie works in bytes, so the length is doubled here and key lengths are halved by the
// callers. The agent keeps the pointer, so text must stay in place during the search.
void SetQuery(marisa::Agent* agent, const char16_t* text, size_t start,
              size_t end) {
  agent->set_query(reinterpret_cast<const char*>(text + start),
                   (end - start) * sizeof(char16_t));
}

// The offset of key id's first value, or false when the key map has none or
// it points outside the token area.
bool FirstValueOffset(const Lexicon& lexicon, size_t id, size_t* offset) {
  // The key map holds one 32-bit offset per key: id 3 is read from bytes 12 to 15. Both bounds are
  // tested because the id and the offset come from image data.
  if (id >= lexicon.keyCount) return false;
  *offset = ReadU32(lexicon.keyMap + 4 * id);
  return *offset < lexicon.tokenAreaSize;
}

// Appends the records of one key; false when the first record lacks the tag.
bool AppendRecords(const Lexicon& lexicon, size_t id, uint32_t length,
                   std::vector<WordMatch>* matches) {
  size_t offset;
  if (!FirstValueOffset(lexicon, id, &offset)) return false;
  // The tag is in the fifth byte, after the 16-bit part-of-speech id and cost, so five bytes must
  // be there before it is examined.
  if (lexicon.tokenAreaSize - offset < 5 ||
      !TokenRecord(lexicon.tokenArea + offset).hasLexiconTag())
    return false;
  // A key's records lie back to back until one is flagged as last. A size of 0 also ends the list,
  // keeping the records gathered so far without failing the lookup.
  for (;;) {
    const uint8_t* record = lexicon.tokenArea + offset;
    const size_t size =
        TokenRecordSize(record, lexicon.tokenAreaSize - offset);
    if (size == 0) return true;
    // The match points into the image, so it is valid only as long as the image is.
    matches->push_back(WordMatch{length, record});
    if (TokenRecord(record).isLast()) return true;
    offset += size;
  }
}

// Each search call yields the next longer key that is a prefix of the text, so matches come
// shortest first. When this returns false, matches of earlier keys are still in the vector;
// LookupWords clears them.
bool LookupLexicon(Lexicon& lexicon, const char16_t* text, size_t length,
                   size_t start, std::vector<WordMatch>* matches) {
  SetQuery(&lexicon.agent, text, start, length);
  while (lexicon.trie.common_prefix_search(lexicon.agent)) {
    const marisa::Key& key = lexicon.agent.key();
    const uint32_t keyLength = static_cast<uint32_t>(key.length() / 2);
    // A key shorter than one code unit covers no text; only a damaged image
    // holds one.
    if (keyLength == 0) continue;
    if (!AppendRecords(lexicon, key.id(), keyLength, matches)) return false;
  }
  return true;
}

}  // namespace

int MapLexicon(ByteView image, Lexicon* lexicon) {
  // Cleared first and set again only in the last step, so a failed load leaves it null, which
  // LookupWords reads as no user lexicon.
  lexicon->tokenArea = nullptr;

  Frame frame;
  if (!ReadFrame(image, &frame) || !frame.Is("HDR1")) return kLexiconNoHeader;
  lexicon->header = frame.body.data;

  if (!ReadFrame(frame.rest, &frame) || !frame.Is("TRI1")) return kLexiconNoTrie;
  const ByteView trieBody = frame.body;
  if (!trieBody.Has(0, 4)) return kLexiconBadTrie;
  // The body starts with the trie's length in 4 bytes, and the trie follows at offset 4. A length
  // of 1000 therefore needs a body of at least 1004 bytes.
  const size_t trieSize = ReadU32(trieBody.data);
  if (!trieBody.Has(4, trieSize)) return kLexiconBadTrie;
  // The trie library trusts the indexes inside a mapped image; images from
  // outside are checked first.
  if (image.size != ByteView::kUnbounded &&
      !CheckTrieImage(trieBody.data + 4, trieSize))
    return kLexiconBadTrie;
  try {
    // The trie is used in place, not copied, so the image must outlive the lexicon.
    lexicon->trie.map(trieBody.data + 4, trieSize);
  } catch (const marisa::Exception&) {
    return kLexiconBadTrie;
  }

  if (!ReadFrame(frame.rest, &frame) || !frame.Is("MAP1")) return kLexiconNoKeyMap;
  lexicon->keyMap = frame.body.data;
  // Rounds down to whole entries: a body of 10 bytes gives 2 keys.
  lexicon->keyCount = static_cast<uint32_t>(
      std::min<size_t>(frame.body.size / 4, UINT32_MAX));
  // Trie ids run from 0 to num_keys() - 1, so this gives every key an entry in the map.
  if (lexicon->keyCount < lexicon->trie.num_keys()) return kLexiconNoKeyMap;

  if (!ReadFrame(frame.rest, &frame) || !frame.Is("TOK1")) return kLexiconNoTokens;
  lexicon->tokenAreaSize = frame.body.size;
  lexicon->tokenArea = frame.body.data;
  return kLexiconOk;
}

// Gathers system words first, then user words, all or nothing: if either lookup fails, matches
// ends up empty and the result is false. Finding no word is still a success.
bool LookupWords(Lexicon& system, Lexicon& user, const char16_t* text,
                 size_t length, size_t start, std::vector<WordMatch>* matches) {
  matches->clear();
  bool whole = LookupLexicon(system, text, length, start, matches);
  if (whole && user.tokenArea != nullptr)
    whole = LookupLexicon(user, text, length, start, matches);
  if (!whole) matches->clear();
  return whole;
}

// Prefixes come in growing length, so the last one kept is the longest. Its value is read as bytes
// up to a zero or the end of the token area, not as token records. The codes stay in the image,
// and the outputs are left untouched when the result is false.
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
