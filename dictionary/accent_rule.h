// The accent rules: how the accent of an accent phrase changes when a word
// joins it, and the rule bytes that carry them in token records.
//
// A word has up to three accent-combination attributes, each a condition on
// the word before it and a rule code. In the comments below, a is the
// number of morae of the phrase before the word, A the word's own accent, N
// its number of morae and H the phrase's accent so far; "a + n" is the
// phrase's new accent (0 for flat), and H stays unless a case says
// otherwise.
#ifndef YOMIRAN_DICTIONARY_ACCENT_RULE_H_
#define YOMIRAN_DICTIONARY_ACCENT_RULE_H_

#include <cstdint>
#include <string_view>

namespace yomiran {

// What the word before must be for an attribute to apply. The three bits of
// a rule byte also hold -2 and -1, which no word meets.
enum RuleCondition : int {
  kAlways = 0,
  kAfterNoun = 1,               // a noun, or an auxiliary outside every id range
  kAfterVerb = 2,               // a verb, or an id of a verb-like range
  kAfterAdjective = 3,          // an adjective, or an id of the adjective-like range
  kAfterParticle = 4,           // an id of the particle range
  kAfterVerbOrAuxiliary = 5,
};

enum AccentRule : int {
  kRuleDefault = 0,               // the rule of a word without one: if H = 0, a + A
  kRuleOwnAccentIfFlat = 1,       // if H = 0, a + A
  kRuleOwnAccent = 2,             // a + A; for A = 0 and N > 3, a + N - 1
  kRuleFallOnFirstMora = 3,       // a + 1
  kRuleFallBeforeUpToTwo = 4,     // a when a <= 2, else 0
  kRuleFallBefore = 5,            // a
  kRuleFlat = 6,                  // 0
  kRuleFallBeforeUnlessOne = 7,   // 0 when a = 1, else a
  kRuleFallBeforeUnlessTwo = 8,   // 0 when a = 2, else a
  kRuleFallBeforeUnderTwo = 9,    // a when a < 2, else 0
  kRuleOwnAccentAfterThree = 10,  // a + A when a > 2, else 0
  kRuleFallBeforeAfterThree = 11, // a when a > 2, else 0
  kRuleOwnPhrase = 12,            // none; a word with only this rule opens a phrase
  // Rules 13-17 of a word's first attribute decide for the word after it.
  kRuleOwnAccentOrFlat = 13,      // 0 when A = 0 or A = N, else a + A
  kRuleOwnAccentOrFirstMora = 14, // a + 1 when A = 0 or A = N, else a + A
  kRuleNextOpensPhrase = 15,      // the phrase ends before the word, with "/"
  kRuleFirstMoraIfFlatOrLast = 16,  // a + 1 when A = 0 or A = N
  kRuleNextFlat = 17,             // 0
  kRuleOpensPhrase = 18,          // the phrase ends before the word, with "/"
  kRuleOpensPhraseWeak = 19,      // the phrase ends before the word, with "+"
  kRuleNoEffect = 20,             // none
  // A rule byte holds codes 0-31 without a condition and 20-51 with one.
  kRuleIfFlatFallAtMinus1 = 21,   // if H = 0, a - 1
  kRuleIfFlatFallAtMinus2 = 22,   // if H = 0, a - 2
  kRuleIfFlatFallAt0 = 23,        // if H = 0, a
  kRuleIfFlatFallAt1 = 24,        // if H = 0, a + 1
  kRuleFallAt1AfterThree = 25,    // a + 1 when a > 2, else if H = 0, a + 2
  kRuleIfFlatFallAt2 = 26,        // if H = 0, a + 2
  kRuleIfFlatFallAt3 = 27,        // if H = 0, a + 3
  kRuleIfFlatFallAt4 = 28,        // if H = 0, a + 4
  kRuleIfFlatFallAt5 = 29,        // if H = 0, a + 5
  kRuleIfFlatFallAt6 = 30,        // if H = 0, a + 6
  kRuleIfAccentedFallAtMinus1 = 31,  // if H != 0, 1 when a = 2, else a
  kRuleIfAccentedFallAt0 = 32,    // if H != 0, a
  kRuleIfAccentedFallAt1 = 33,    // if H != 0, a + 1
  kRuleIfAccentedFallAt2 = 34,    // if H != 0, a + 2
  kRuleFallAtMinus1 = 35,         // a - 1
  kRuleFallAt0 = 36,              // a, as kRuleFallBefore
  kRuleFallAt1 = 37,              // a + 1, as kRuleFallOnFirstMora
  kRuleFallAt2 = 38,              // a + 2
  kRuleFallAt3 = 39,              // a + 3
  kRuleFallAt4 = 40,              // a + 4
  kRuleFallAt5 = 41,              // a + 5
  kRuleFallAt6 = 42,              // a + 6
  kRuleFallAt7 = 43,              // a + 7
  kRuleFallAt8 = 44,              // a + 8
  kRuleFallAt9 = 45,              // a + 9
  kRuleFlatIfFallBefore = 46,     // 0 when H = a and a > 1
  kRuleFlatWithCondition = 47,    // 0, as kRuleFlat
  kRuleVerbDefault = 48,          // as kRuleOwnAccent; also a verb's or adjective's
                                  // rule when no attribute applies
  kRuleFallBeforeOrOwnAccent = 49,  // a when H != 0, else a + A
  kLastRuleCode = 51,             // 50 and 51 change nothing
};

// The lowest code an attribute with a condition can have; its rule byte
// holds the code less this.
constexpr int kFirstConditionalCode = 20;

// Whether a rule byte can hold code with condition.
constexpr bool RuleByteHolds(int condition, int code) {
  if (condition < -2 || condition > 5) return false;
  return condition == kAlways ? code >= 0 && code <= 31
                              : code >= kFirstConditionalCode && code <= kLastRuleCode;
}

// A rule byte: bits 5-7 the condition plus 2, bits 0-4 the code, less
// kFirstConditionalCode when the condition is not kAlways. Only for a pair
// that RuleByteHolds.
constexpr uint8_t EncodeRuleByte(int condition, int code) {
  return static_cast<uint8_t>(((condition + 2) << 5) |
                              (condition == kAlways ? code : code - kFirstConditionalCode));
}

constexpr int RuleConditionOf(uint8_t byte) { return (byte >> 5) - 2; }

constexpr int RuleCodeOf(uint8_t byte) {
  return (byte & 0x1F) + (RuleConditionOf(byte) == kAlways ? 0 : kFirstConditionalCode);
}

// The rule "if H = 0, a + n" for n from -2 to 6 (codes 21-30 but 25, which
// is a rule of its own), kRuleDefault for any other n.
constexpr int IfFlatFallAtRule(int n) {
  switch (n) {
    case -2: return kRuleIfFlatFallAtMinus2;
    case -1: return kRuleIfFlatFallAtMinus1;
    case 0: return kRuleIfFlatFallAt0;
    case 1: return kRuleIfFlatFallAt1;
    default: return n >= 2 && n <= 6 ? kRuleIfFlatFallAt2 + n - 2 : kRuleDefault;
  }
}

// Whether code, as a word's first rule, decides the rule of the word after
// it.
constexpr bool DecidesForNextWord(int code) {
  return code >= kRuleOwnAccentOrFlat && code <= kRuleNextFlat;
}

// The names by which rule tables write conditions and rules: a condition as
// "always", "noun", "verb", "adjective", "particle" or "verb_or_auxiliary";
// a rule as its enumerator less "kRule" ("FallBefore", "IfFlatFallAt0").
// Each returns false, leaving *value alone, for a name it does not know.
bool RuleConditionNamed(std::string_view name, int* condition);
bool AccentRuleNamed(std::string_view name, int* code);

}  // namespace yomiran

#endif  // YOMIRAN_DICTIONARY_ACCENT_RULE_H_
