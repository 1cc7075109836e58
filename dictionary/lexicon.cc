/*
 * Finds the dictionary keys that begin at a position of a text. Word lookup gathers each matching
 * key's records through ForEachWord, while the reading lookup keeps the longest key alone and
 * measures its zero-ended value. Both leave pointers into the token area, so results last only as
 * long as the mapped image.
 */
#include "dictionary/lexicon.h"

namespace yomiran {

bool LookupWords(Lexicon& system, Lexicon& user, const char16_t* text,
                 size_t length, size_t start, std::vector<WordMatch>* matches) {
  matches->clear();
  const bool whole = ForEachWord(system, user, text, length, start,
                                 [matches](uint32_t keyLength, const uint8_t* record) {
                                   matches->push_back(WordMatch{keyLength, record});
                                 });
  if (!whole) matches->clear();
  return whole;
}

bool LongestPrefixValue(Lexicon& lexicon, const char16_t* text, size_t start,
                        size_t end, const uint8_t** codes, size_t* codeCount,
                        size_t* keyLength) {
  lexicon_lookup::SetQuery(&lexicon.agent, text, start, end);
  size_t id = 0;
  size_t bytes = 0;
  bool found = false;
  // The search reports prefixes by increasing length, so the last hit kept is the longest.
  while (lexicon.trie.common_prefix_search(lexicon.agent)) {
    if (lexicon.agent.key().length() < 2) continue;
    id = lexicon.agent.key().id();
    bytes = lexicon.agent.key().length();
    found = true;
  }
  size_t offset;
  // A bad offset fails the lookup; no shorter key is tried instead.
  if (!found || !lexicon_lookup::FirstValueOffset(lexicon, id, &offset)) return false;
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
