/*
 * Raises the cost of nouns that another word spells out with one more hiragana. A first pass
 * indexes the longer words by their key without that kana, and a second looks each word up there
 * and compares class, reading and cost.
 */
#include "tools/ymdic_build/short_spellings.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

namespace yomiran {
namespace dicbuild {
namespace {

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }
bool IsKanji(char16_t c) { return (c >= u'一' && c <= u'鿿') || c == u'々'; }

}  // namespace

size_t MakeShortSpellingsDearer(const ContextIds& ids, std::vector<MappedWord>* words) {
  std::unordered_map<std::u16string, std::vector<size_t>> byKey;
  for (size_t i = 0; i < words->size(); ++i) {
    const std::u16string& key = (*words)[i].key;
    // 飢え死に is filed under 飢え死. Every key of the index therefore ends in a kanji, and so does every
    // word found in it.
    if (key.size() >= 2 && IsHiragana(key.back()) && IsKanji(key[key.size() - 2]))
      byKey[key.substr(0, key.size() - 1)].push_back(i);
  }
  size_t changed = 0;
  for (MappedWord& word : *words) {
    const auto longer = byKey.find(word.key);
    if (longer == byKey.end()) continue;
    const TokenFields& fields = word.fields;
    const std::vector<std::string>& pos = ids.Fields(fields.posId);
    if (pos.empty() || pos[0] != "名詞") continue;
    const bool spelledOut = std::any_of(
        longer->second.begin(), longer->second.end(), [&](size_t i) {
          const TokenFields& other = (*words)[i].fields;
          return other.posId == fields.posId && other.moraCodes == fields.moraCodes &&
                 other.wordCost <= fields.wordCost;
        });
    if (!spelledOut) continue;
    // The words raised end in a kanji and those compared against end in hiragana, so raising one
    // never affects a later comparison. The sum is an int and stops at the int16_t limit: 30000 +
    // 4000 gives 32767.
    word.fields.wordCost =
        static_cast<int16_t>(std::min(fields.wordCost + kShortSpellingCost, SHRT_MAX));
    ++changed;
  }
  return changed;
}

}  // namespace dicbuild
}  // namespace yomiran
