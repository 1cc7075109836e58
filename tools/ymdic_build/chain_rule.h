// The accent chain rule of a source entry as accent-rule bytes.
//
// A chain rule says how the accent of the phrase changes when the word
// joins the phrase before it: parts separated by "/", each either a rule
// ("C2", "F4@1": a letter code, a number, an optional signed offset) or a
// condition on the part of speech of the word before and a rule
// ("動詞%F2@0"); the first part whose condition holds decides. Each part
// becomes one rule byte (EncodeRuleByte) of a condition and a rule code.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_CHAIN_RULE_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_CHAIN_RULE_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace yomiran {
namespace dicbuild {

// What happened to the parts of one rule.
struct ChainRuleCounts {
  int approximated = 0;   // a rule without an exact code (F3@-1, F4@-2)
  int unreadable = 0;     // a part that is no rule ("-1", "動詞F4@0")
  int noCondition = 0;    // a condition no code expresses (特殊助動詞%)
  int unencodable = 0;    // a code the byte cannot hold with its condition
  int beyondThree = 0;    // parts after the third
};

// The rule bytes (at most three) of rule for an entry whose own accent is
// ownAccent (C1, F2 and P14 depend on whether it is 0). "*" and parts that
// say nothing give no byte; identical parts are written once, and nothing
// after an unconditional part (which always decides) is written. An
// accented entry whose parts all have conditions gets a last part that
// changes nothing, as the rule means when none of its conditions holds.
// P1 and P2 become the codes (kRuleOwnAccentOrFlat, kRuleOwnAccentOrFirstMora)
// by which a prefix decides for the word after it.
std::vector<uint8_t> EncodeChainRule(std::string_view rule, int ownAccent,
                                     ChainRuleCounts* counts);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_CHAIN_RULE_H_
