// The accent-rule bytes of a source word: its chain rule (EncodeChainRule),
// adjusted where the word's part of speech says more than the rule. (The
// suffixes whose compounds take one accent rule whatever the source says
// are in the suffix accent table, phrase_rules.h.)
//
//   the suffix 者 read シャ, whose compound rule makes the compound flat:
//     after a noun it falls on the noun's last but one mora (ウンテ'ンシャ)
//     (kAfterNoun, kRuleFallAtMinus1)
//   dependent nouns (名詞,非自立: こと, ため, とき) with an unconditional
//     compound rule (C1-C5): the rules describe the noun as the second part
//     of a compound, but a dependent noun follows a clause; its own accent
//     shows only when the phrase before it is flat (kRuleOwnAccentIfFlat)
//   suffix verbs of the 一段 type (れる, られる, せる, させる) whose form has
//     no rule: the fall of an accented phrase moves onto the form's last
//     but one mora, as the base forms' F3 rules say for the whole verb
//     (トラ'レテ, トラレ'ル); a flat phrase stays flat
//   the copula's past だっ and the ある of である, whose rule changes
//     nothing after a noun or an auxiliary: after a flat phrase they fall
//     on their first mora, as です does after a noun (ムダダ'ッタ,
//     ジューヨーデア'ル) (kRuleIfFlatFallAt1)
//   the prefixes that single out what the noun after them names (本, 当,
//     現, 元, 前, 故, 某, 各, 両, 同 before a noun), whose rules make one
//     word of prefix and noun: they stand as a phrase of their own
//     (ホ'ン/ロンブン, ゲ'ン/ダンカイ) (kRuleNextOpensPhrase)
//   the quotative particle と, whose rule changes nothing after a verb or
//     an auxiliary: a flat predicate before it falls on its last mora
//     (セーコーシタ'ト, オボレル'ト) (kRuleIfFlatFallAt0)
//   the forms of auxiliaries before た, て and ば (なかっ, なく, なけれ)
//     whose rule falls before them only in an accented phrase (F3@0): in a
//     flat phrase they carry their own accent, as flat adjectives do in
//     these forms (イカナ'カッタ, アカ'カッタ) (kRuleFallBeforeOrOwnAccent)
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tools/ymdic_build/chain_rule.h"

namespace yomiran {
namespace dicbuild {

// fields are the word's source feature fields (11 or more), accent and
// moraCount its accent and number of codes.
std::vector<uint8_t> WordRuleBytes(const std::vector<std::string>& fields, int accent,
                                   int moraCount, ChainRuleCounts* counts);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_WORD_RULES_H_
