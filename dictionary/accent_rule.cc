/*
 * Turns the textual names of rule conditions and accent rules into their integer codes. Each
 * public function searches its own constant table through the shared Lookup, which reports by its
 * return value whether the name was found. The rule table is also checked at compile time, so an
 * accent rule added without a name, or listed out of order, stops the build.
 */
#include "dictionary/accent_rule.h"

namespace yomiran {
namespace {

struct Named {
  std::string_view name;
  int value;
};

// Unlike kRules, this table has no compile-time check, so a new condition must be added here by
// hand or its name will not be found.
constexpr Named kConditions[] = {
    {"always", kAlways},
    {"noun", kAfterNoun},
    {"verb", kAfterVerb},
    {"adjective", kAfterAdjective},
    {"particle", kAfterParticle},
    {"verb_or_auxiliary", kAfterVerbOrAuxiliary},
};

// Every rule of AccentRule but kLastRuleCode, which is a bound.
constexpr Named kRules[] = {
    {"Default", kRuleDefault},
    {"OwnAccentIfFlat", kRuleOwnAccentIfFlat},
    {"OwnAccent", kRuleOwnAccent},
    {"FallOnFirstMora", kRuleFallOnFirstMora},
    {"FallBeforeUpToTwo", kRuleFallBeforeUpToTwo},
    {"FallBefore", kRuleFallBefore},
    {"Flat", kRuleFlat},
    {"FallBeforeUnlessOne", kRuleFallBeforeUnlessOne},
    {"FallBeforeUnlessTwo", kRuleFallBeforeUnlessTwo},
    {"FallBeforeUnderTwo", kRuleFallBeforeUnderTwo},
    {"OwnAccentAfterThree", kRuleOwnAccentAfterThree},
    {"FallBeforeAfterThree", kRuleFallBeforeAfterThree},
    {"OwnPhrase", kRuleOwnPhrase},
    {"OwnAccentOrFlat", kRuleOwnAccentOrFlat},
    {"OwnAccentOrFirstMora", kRuleOwnAccentOrFirstMora},
    {"NextOpensPhrase", kRuleNextOpensPhrase},
    {"FirstMoraIfFlatOrLast", kRuleFirstMoraIfFlatOrLast},
    {"NextFlat", kRuleNextFlat},
    {"OpensPhrase", kRuleOpensPhrase},
    {"OpensPhraseWeak", kRuleOpensPhraseWeak},
    {"NoEffect", kRuleNoEffect},
    {"IfFlatFallAtMinus1", kRuleIfFlatFallAtMinus1},
    {"IfFlatFallAtMinus2", kRuleIfFlatFallAtMinus2},
    {"IfFlatFallAt0", kRuleIfFlatFallAt0},
    {"IfFlatFallAt1", kRuleIfFlatFallAt1},
    {"FallAt1AfterThree", kRuleFallAt1AfterThree},
    {"IfFlatFallAt2", kRuleIfFlatFallAt2},
    {"IfFlatFallAt3", kRuleIfFlatFallAt3},
    {"IfFlatFallAt4", kRuleIfFlatFallAt4},
    {"IfFlatFallAt5", kRuleIfFlatFallAt5},
    {"IfFlatFallAt6", kRuleIfFlatFallAt6},
    {"IfAccentedFallAtMinus1", kRuleIfAccentedFallAtMinus1},
    {"IfAccentedFallAt0", kRuleIfAccentedFallAt0},
    {"IfAccentedFallAt1", kRuleIfAccentedFallAt1},
    {"IfAccentedFallAt2", kRuleIfAccentedFallAt2},
    {"FallAtMinus1", kRuleFallAtMinus1},
    {"FallAt0", kRuleFallAt0},
    {"FallAt1", kRuleFallAt1},
    {"FallAt2", kRuleFallAt2},
    {"FallAt3", kRuleFallAt3},
    {"FallAt4", kRuleFallAt4},
    {"FallAt5", kRuleFallAt5},
    {"FallAt6", kRuleFallAt6},
    {"FallAt7", kRuleFallAt7},
    {"FallAt8", kRuleFallAt8},
    {"FallAt9", kRuleFallAt9},
    {"FlatIfFallBefore", kRuleFlatIfFallBefore},
    {"FlatWithCondition", kRuleFlatWithCondition},
    {"VerbDefault", kRuleVerbDefault},
    {"FallBeforeOrOwnAccent", kRuleFallBeforeOrOwnAccent},
};

// One name for every code from 0 to kRuleFallBeforeOrOwnAccent, in order.
constexpr bool EveryRuleNamedInOrder() {
  // Counts up beside the table, so the entry at index i must have the value i: "Flat" stands at
  // index 6, and kRuleFlat must therefore be 6. A gap, a repeated code or a swapped pair fails at
  // the first entry that differs.
  int code = 0;
  for (const Named& rule : kRules)
    if (rule.value != code++) return false;
  // The loop alone would accept a table that stops early. Here code equals the number of entries,
  // which must be one more than the last code. Only codes are checked, not the spelling of names.
  return code == kRuleFallBeforeOrOwnAccent + 1;
}
static_assert(EveryRuleNamedInOrder(), "a name for every accent rule, in code order");

// N is deduced from the array, so tables of different lengths share this search. Names must match
// exactly, including case.
template <size_t N>
bool Lookup(const Named (&table)[N], std::string_view name, int* value) {
  for (const Named& entry : table) {
    if (entry.name == name) {
      *value = entry.value;
      return true;
    }
  }
  // An unknown name leaves *value as the caller set it, so the result must be tested before the
  // value is used.
  return false;
}

}  // namespace

bool RuleConditionNamed(std::string_view name, int* condition) {
  return Lookup(kConditions, name, condition);
}

bool AccentRuleNamed(std::string_view name, int* code) { return Lookup(kRules, name, code); }

}  // namespace yomiran
