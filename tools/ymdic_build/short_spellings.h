// Nouns spelled without the kana they end in.
//
// The source lists many nouns twice, once with the kana ending that the
// ordinary spelling writes and once without it, with one reading: 飢え死に
// and 飢え死 both ウエジニ, 鯛焼き and 鯛焼 both タイヤキ. Where the text
// writes the kana, the short spelling followed by that kana as a word of its
// own (the particle に, a form of する) can be the cheaper path and reads the
// kana twice (飢え死 + に + する ウエジニニスル). The short spellings are made
// dearer, so that the whole word wins wherever the text spells it out; a
// short spelling the text writes alone still reads as before unless
// another reading of its kanji costs less.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_SHORT_SPELLINGS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_SHORT_SPELLINGS_H_

#include <cstddef>
#include <vector>

#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/word_mapping.h"

namespace yomiran {
namespace dicbuild {

// What a short spelling costs more: more than a one-kana word and its two
// connections add to the path that splits the whole word.
inline constexpr int kShortSpellingCost = 4000;

// Adds kShortSpellingCost to every noun whose key ends in a kanji and that
// has the codes and context id of another word whose key is its own and one
// hiragana more, when that word costs no more. Returns how many it changed.
size_t MakeShortSpellingsDearer(const ContextIds& ids, std::vector<MappedWord>* words);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_SHORT_SPELLINGS_H_
