/*
 * Tests how accents are joined within a phrase, in the three steps the combiner takes. SelectRule
 * picks a rule code from the attributes and classes of a word and the one before it, ApplyRule
 * turns a code into the phrase's new accent, and CombineAccents runs over a whole list of records,
 * changing accents and separators in place. Each step has a table of cases and a loop that builds
 * the records, makes the call and compares. An accent is the number of the mora after which the
 * pitch falls, counted from the phrase's head, with 0 for a flat phrase.
 */
#include "converter/accent/accent_combiner.h"

#include <gtest/gtest.h>

#include "dictionary/accent_rule.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::BuilderContext;
using testing::kAuxiliaryInAdjectiveLikeRange;
using testing::kAuxiliaryInAuxiliaryRange;
using testing::kAuxiliaryInParticleRange;
using testing::kAuxiliaryInVerbLikeRange;
using testing::kIdWithoutClass;
using testing::Phonetic;
using testing::Rule;
using testing::Word;
using testing::WordChain;

// Short names for the class constants, which the cases pass as the words' part-of-speech ids. The
// words in special ranges come from the fixture's kAuxiliaryIn... ids instead.
constexpr uint16_t kAdjective = kAdjectiveClass;
constexpr uint16_t kDependentAdjective = kDependentAdjectiveClass;
constexpr uint16_t kCaseParticle = kCaseParticleClass;
constexpr uint16_t kBindingParticle = kBindingParticleClass;
constexpr uint16_t kAuxiliary = kAuxiliaryClass;
constexpr uint16_t kVerb = kVerbClass;
constexpr uint16_t kDependentVerb = kDependentVerbClass;
constexpr uint16_t kVerbalNoun = kVerbalNounClass;
constexpr uint16_t kNoun = kCommonNounClass;
constexpr uint16_t kDependentNoun = kDependentAdverbialNounClass;
constexpr uint16_t kAdverbialNoun = kAdverbialNounClass;
constexpr uint16_t kPrenominal = kAdnominalClass;
constexpr uint16_t kOtherNoun = kOtherNounClass;

// Two neighbouring words and the rule code SelectRule must give for the second. The order of the
// attributes in prevRules and curRules counts: cases that differ only in it would expect different
// codes.
struct SelectCase {
  const char* name;
  uint16_t prevId;
  std::vector<uint8_t> prevRules;
  uint16_t curId;
  std::vector<uint8_t> curRules;
  int expected;
};

// Pins the order in which a code is chosen. An unconditional override in the previous word's first
// attribute comes first, then the current word's first attribute whose condition holds, then one
// kept back through the particle range, and last the defaults by class.
TEST(SelectRuleTest, ChoosesTheFirstApplyingAttribute) {
  // The rows go by condition, with words that meet it beside words that just miss it. Condition 2
  // has a special case: when it holds only through the particle range, its code is kept while the
  // search goes on, a later applying attribute replaces it, and a later failing one does not. The
  // defaults come last: a particle after a particle or an auxiliary gets kRuleIfFlatFallAt0 even
  // when its own attribute fails, and a verb or an adjective whose result would be 0 gets
  // kRuleVerbDefault.
  const SelectCase cases[] = {
      {"no attributes", kNoun, {}, kNoun, {}, kRuleDefault},
      {"condition 0 always", kNoun, {}, kNoun, {Rule(kAlways, kRuleFallBefore)}, kRuleFallBefore},
      {"first applying attribute wins",
       kNoun,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6), Rule(kAlways, kRuleFallBefore)},
       kRuleIfFlatFallAt6},
      {"later attribute when the first fails",
       kVerb,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6), Rule(kAlways, kRuleFallBefore)},
       kRuleFallBefore},
      {"prev's code 13 overrides",
       kNoun,
       {Rule(kAlways, kRuleOwnAccentOrFlat)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleOwnAccentOrFlat},
      {"prev's code 17 overrides",
       kNoun,
       {Rule(kAlways, kRuleNextFlat), Rule(kAlways, kRuleFallOnFirstMora)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleNextFlat},
      {"prev's code 18 does not",
       kNoun,
       {Rule(kAlways, kRuleOpensPhrase)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleFallBefore},
      {"prev's conditional code 33 does not",
       kNoun,
       {Rule(kAfterNoun, kRuleIfAccentedFallAt1)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleFallBefore},
      {"prev's second attribute does not",
       kNoun,
       {Rule(kAlways, kRuleFallOnFirstMora), Rule(kAlways, kRuleOwnAccentOrFlat)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleFallBefore},
      // Condition 1: a noun, or an auxiliary outside the four ranges.
      {"1: noun 36",
       kVerbalNoun,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt6},
      {"1: noun 67",
       kAdverbialNoun,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt6},
      {"1: noun 69",
       kOtherNoun,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt6},
      {"1: not class 68",
       kPrenominal,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      {"1: auxiliary outside the ranges",
       kAuxiliary,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt6},
      {"1: auxiliary in the particle range",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      {"1: auxiliary in the adjective-like range",
       kAuxiliaryInAdjectiveLikeRange,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      {"1: auxiliary in the auxiliary range",
       kAuxiliaryInAuxiliaryRange,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      {"1: auxiliary in the verb-like range",
       kAuxiliaryInVerbLikeRange,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      {"1: no class",
       kIdWithoutClass,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleDefault},
      // Condition 2: a verb, or the auxiliary or verb-like range.
      {"2: verb",
       kDependentVerb,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfAccentedFallAtMinus1)},
       kRuleIfAccentedFallAtMinus1},
      {"2: the auxiliary range",
       kAuxiliaryInAuxiliaryRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfAccentedFallAtMinus1)},
       kRuleIfAccentedFallAtMinus1},
      {"2: the verb-like range",
       kAuxiliaryInVerbLikeRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfAccentedFallAtMinus1)},
       kRuleIfAccentedFallAtMinus1},
      {"2: an id in the verb-like range without class",
       kIdWithoutClass,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfAccentedFallAtMinus1)},
       kRuleDefault},
      {"2: noun", kNoun, {}, kNoun, {Rule(kAfterVerb, kRuleIfAccentedFallAtMinus1)}, kRuleDefault},
      // Condition 3: an adjective, or the adjective-like range.
      {"3: adjective",
       kDependentAdjective,
       {},
       kNoun,
       {Rule(kAfterAdjective, kRuleIfAccentedFallAt0)},
       kRuleIfAccentedFallAt0},
      {"3: the adjective-like range",
       kAuxiliaryInAdjectiveLikeRange,
       {},
       kNoun,
       {Rule(kAfterAdjective, kRuleIfAccentedFallAt0)},
       kRuleIfAccentedFallAt0},
      {"3: the particle range",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterAdjective, kRuleIfAccentedFallAt0)},
       kRuleDefault},
      // Condition 4: the particle range.
      {"4: the particle range",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterParticle, kRuleIfAccentedFallAt1)},
       kRuleIfAccentedFallAt1},
      {"4: auxiliary outside",
       kAuxiliary,
       {},
       kNoun,
       {Rule(kAfterParticle, kRuleIfAccentedFallAt1)},
       kRuleDefault},
      // Condition 5: a verb or an auxiliary.
      {"5: verb",
       kVerb,
       {},
       kNoun,
       {Rule(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt2)},
       kRuleIfAccentedFallAt2},
      {"5: auxiliary in a range",
       kAuxiliaryInAdjectiveLikeRange,
       {},
       kNoun,
       {Rule(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt2)},
       kRuleIfAccentedFallAt2},
      {"5: adjective",
       kAdjective,
       {},
       kNoun,
       {Rule(kAfterVerbOrAuxiliary, kRuleIfAccentedFallAt2)},
       kRuleDefault},
      {"-1 never", kNoun, {}, kNoun, {Rule(-1, kRuleFallAtMinus1)}, kRuleDefault},
      {"-2 never", kNoun, {}, kNoun, {Rule(-2, kRuleFallAtMinus1)}, kRuleDefault},
      // Condition 2 met only through the particle range: kept unless a later one applies.
      {"2 through the particle range",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt6},
      {"2 through the particle range, then an applying one",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfFlatFallAt6), Rule(kAfterParticle, kRuleFallAt4)},
       kRuleFallAt4},
      {"2 through the particle range, then a failing one",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfFlatFallAt6), Rule(kAfterAdjective, kRuleFallAt4)},
       kRuleIfFlatFallAt6},
      {"2 through the particle range twice: the later",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfFlatFallAt6), Rule(kAfterVerb, kRuleFallAtMinus1)},
       kRuleFallAtMinus1},
      // Particles after particles and auxiliaries.
      {"particle after particle", kBindingParticle, {}, kCaseParticle, {}, kRuleIfFlatFallAt0},
      {"particle after auxiliary",
       kAuxiliaryInParticleRange,
       {},
       kCaseParticle,
       {},
       kRuleIfFlatFallAt0},
      {"particle after noun", kNoun, {}, kCaseParticle, {}, kRuleDefault},
      {"particle with an applying attribute",
       kBindingParticle,
       {},
       kCaseParticle,
       {Rule(kAlways, kRuleFallBefore)},
       kRuleFallBefore},
      {"particle with a failing attribute",
       kBindingParticle,
       {},
       kCaseParticle,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6)},
       kRuleIfFlatFallAt0},
      // Verbs and adjectives default to 48.
      {"verb", kNoun, {}, kVerb, {}, kRuleVerbDefault},
      {"dependent verb", kNoun, {}, kDependentVerb, {}, kRuleVerbDefault},
      {"adjective", kNoun, {}, kAdjective, {}, kRuleVerbDefault},
      {"dependent adjective", kNoun, {}, kDependentAdjective, {}, kRuleVerbDefault},
      {"verb whose attribute gives 0",
       kNoun,
       {},
       kVerb,
       {Rule(kAlways, kRuleDefault)},
       kRuleVerbDefault},
      {"noun", kNoun, {}, kDependentNoun, {}, kRuleDefault},
  };
  BuilderContext context;
  // One context serves all the cases, while each case builds a chain of its own, so no word
  // carries over into the next.
  for (const SelectCase& c : cases) {
    WordChain chain;
    // Both words are one flat mora, so cases differ in nothing but ids and attributes.
    chain.Add(Word(c.prevId, u"カ", 0, c.prevRules)).Add(Word(c.curId, u"カ", 0, c.curRules));
    const AccentPhraseRecords records = chain.Records();
    // The current word is passed before the previous one, the reverse of their order in the chain.
    EXPECT_EQ(SelectRule(context.get(), *records[1], *records[0]), c.expected) << c.name;
  }
}

// Without the table a word's class cannot be looked up. Conditions 1 and 2 then fail, the particle
// range keeps nothing back and the defaults for particles and verbs fall away, leaving 0.
// Attributes with kAlways and the override by the previous word need no class and work as before.
TEST(SelectRuleTest, WithoutPosTableOnlyUnconditionalAttributesApply) {
  // The one difference from the test above, whose rows with the same words expect other codes.
  BuilderContext context(/*withPosTable=*/false);
  // In the first row the condition 1 attribute would win with a table, as the previous word is a
  // noun; here it is passed over and the unconditional one gives 5. The verb row gives 0 here and
  // kRuleVerbDefault with a table.
  const SelectCase cases[] = {
      {"condition 0",
       kNoun,
       {},
       kNoun,
       {Rule(kAfterNoun, kRuleIfFlatFallAt6), Rule(kAlways, kRuleFallBefore)},
       5},
      {"condition 1", kNoun, {}, kNoun, {Rule(kAfterNoun, kRuleIfFlatFallAt6)}, 0},
      {"condition 2 in the particle range",
       kAuxiliaryInParticleRange,
       {},
       kNoun,
       {Rule(kAfterVerb, kRuleIfFlatFallAt6)},
       0},
      {"prev's code 14",
       kNoun,
       {Rule(kAlways, kRuleOwnAccentOrFirstMora)},
       kNoun,
       {Rule(kAlways, kRuleFallBefore)},
       14},
      {"no particle rule", kBindingParticle, {}, kCaseParticle, {}, 0},
      {"no verb rule", kNoun, {}, kVerb, {}, 0},
  };
  for (const SelectCase& c : cases) {
    WordChain chain;
    chain.Add(Word(c.prevId, u"カ", 0, c.prevRules)).Add(Word(c.curId, u"カ", 0, c.curRules));
    const AccentPhraseRecords records = chain.Records();
    EXPECT_EQ(SelectRule(context.get(), *records[1], *records[0]), c.expected) << c.name;
  }
}

// The input of one ApplyRule call and the accent it must return. H and expected count from the
// phrase's head, A from the word's own first mora, so a word's accent moves into the phrase as a +
// A.
struct EffectCase {
  int code;
  int16_t H;  // the phrase's accent so far
  int a;      // morae of the phrase before the word
  int16_t A;  // the word's own accent
  int N;      // the word's morae
  int16_t expected;
};

// Runs ApplyRule alone, without a context or neighbours: the effect of a code depends on these
// numbers only.
TEST(ApplyRuleTest, EveryRuleCodesEffect) {
  // Row {0, 0, 3, 2, 3, 5}: a flat phrase of 3 morae takes the word's accent 2 as 3 + 2 = 5, while
  // with H 2 the earlier fall stays. Row {48, 2, 2, 0, 5, 6}: a flat word of 5 morae falls before
  // its last one, 2 + 5 - 1 = 6. Row {22, 0, 1, 0, 1, 1}: 1 - 2 = -1 lies before the phrase and
  // becomes 1. Codes 15, 18 and 19 leave H as it is, since their cut is made by CombineAccents.
  const EffectCase cases[] = {
      {0, 0, 3, 2, 3, 5},  {0, 2, 3, 2, 3, 2},   {0, 0, 3, 0, 3, 0},  {1, 0, 2, 1, 2, 3},
      {2, 1, 3, 2, 4, 5},  {2, 1, 3, 0, 4, 6},   {2, 1, 3, 0, 3, 1},  {48, 0, 2, 1, 1, 3},
      {48, 2, 2, 0, 5, 6}, {3, 5, 2, 0, 1, 3},   {37, 0, 4, 0, 1, 5}, {4, 5, 2, 0, 1, 2},
      {4, 5, 3, 0, 1, 0},  {5, 0, 3, 0, 1, 3},   {36, 1, 4, 0, 1, 4}, {6, 3, 2, 1, 1, 0},
      {17, 3, 2, 1, 1, 0}, {47, 3, 2, 1, 1, 0},  {7, 3, 1, 0, 1, 0},  {7, 0, 3, 0, 1, 3},
      {8, 3, 2, 0, 1, 0},  {8, 0, 3, 0, 1, 3},   {9, 0, 1, 0, 1, 1},  {9, 3, 2, 0, 1, 0},
      {10, 0, 3, 2, 3, 5}, {10, 4, 2, 2, 3, 0},  {11, 0, 3, 0, 1, 3}, {11, 4, 2, 0, 1, 0},
      {12, 2, 3, 1, 1, 2}, {20, 2, 3, 1, 1, 2},  {13, 2, 2, 0, 3, 0}, {13, 2, 2, 3, 3, 0},
      {13, 0, 2, 1, 3, 3}, {14, 0, 2, 0, 3, 3},  {14, 0, 2, 3, 3, 3}, {14, 0, 2, 2, 3, 4},
      {16, 5, 2, 0, 3, 3}, {16, 5, 2, 3, 3, 3},  {16, 5, 2, 2, 3, 5}, {21, 0, 3, 0, 1, 2},
      {21, 4, 3, 0, 1, 4}, {21, 0, 0, 0, 1, 1},  {22, 0, 3, 0, 1, 1}, {22, 0, 1, 0, 1, 1},
      {22, 2, 3, 0, 1, 2}, {23, 0, 3, 0, 1, 3},  {23, 1, 3, 0, 1, 1}, {24, 0, 3, 0, 1, 4},
      {24, 1, 3, 0, 1, 1}, {25, 1, 3, 0, 1, 4},  {25, 0, 2, 0, 1, 4}, {25, 1, 2, 0, 1, 1},
      {26, 0, 1, 0, 1, 3}, {26, 2, 1, 0, 1, 2},  {27, 0, 1, 0, 1, 4}, {28, 0, 1, 0, 1, 5},
      {29, 0, 1, 0, 1, 6}, {30, 0, 1, 0, 1, 7},  {30, 1, 1, 0, 1, 1}, {31, 3, 2, 0, 1, 1},
      {31, 0, 2, 0, 1, 0}, {31, 1, 3, 0, 1, 3},  {31, 0, 3, 0, 1, 0}, {32, 1, 3, 0, 1, 3},
      {32, 0, 3, 0, 1, 0}, {33, 1, 3, 0, 1, 4},  {33, 0, 3, 0, 1, 0}, {34, 1, 3, 0, 1, 5},
      {35, 0, 3, 0, 1, 2}, {35, 5, 0, 0, 1, 1},  {38, 0, 1, 0, 1, 3}, {39, 0, 1, 0, 1, 4},
      {40, 0, 1, 0, 1, 5}, {41, 0, 1, 0, 1, 6},  {42, 0, 1, 0, 1, 7}, {43, 0, 1, 0, 1, 8},
      {44, 0, 1, 0, 1, 9}, {45, 5, 1, 0, 1, 10}, {46, 3, 3, 0, 1, 0}, {46, 1, 1, 0, 1, 1},
      {46, 2, 3, 0, 1, 2}, {49, 2, 3, 2, 3, 3},  {49, 0, 3, 2, 3, 5}, {50, 2, 3, 1, 1, 2},
      {51, 0, 3, 1, 1, 0}, {15, 2, 3, 1, 1, 2},  {18, 2, 3, 1, 1, 2}, {19, 2, 3, 1, 1, 2},
  };
  for (const EffectCase& c : cases) {
    // A fresh record for each row, with only the accent and the morae filled in.
    AccentPhraseRecord cur;
    cur.accent = c.A;
    // The number of morae reaches ApplyRule as the length of moraCodes, so the list gets N
    // entries, all alike.
    cur.moraCodes.assign(c.N, 10);
    // The rows have no names, so a failure prints all the inputs to find the row by.
    EXPECT_EQ(ApplyRule(c.code, c.H, c.a, cur), c.expected)
        << "code " << c.code << " H " << c.H << " a " << c.a << " A " << c.A << " N " << c.N;
  }
}

// One word of a phrase before combining. The separator is the one after the word, not before it:
// kSeparatorPhrase on the first word puts the "/" between the first and the second.
struct CombineWord {
  uint16_t posId;
  std::u16string kana;
  uint8_t accent;
  std::vector<uint8_t> rules;
  uint16_t separator;
};

// The words in order and the whole text expected of them, accents and separators together.
struct CombineCase {
  const char* name;
  std::vector<CombineWord> words;
  const char* expected;
};

// Runs selection, effect and cuts together over whole texts, so it also shows what passes from
// word to word: the accent so far, the morae counted so far and where a new phrase starts.
TEST(CombineAccentsTest, CombinesTheWordsOfEachPhrase) {
  // One letter each keeps the rows short; in the expected texts they show as nothing, "/" and "。".
  constexpr uint16_t N = kSeparatorNone, S = kSeparatorPhrase, E = kSeparatorPeriod;
  // In the expected texts ' marks the fall and a phrase without it is flat. With code 23 カンジ and ニ
  // make 4 morae, so the fall comes after the fourth: カンジニ'ワ. A separator or a cut starts the
  // count anew: after "カ/" the word カタ has the 2 morae of ヨミ before it, and a fall at 2 + 1 = 3
  // gives ヨミカ'タ. Code 15 acts twice, cutting before its own word and, as the previous word's code,
  // before the next one, whose own rule is then not used.
  const CombineCase cases[] = {
      {"the head's accent stays without rules",
       {{kNoun, u"カンジ", 1, {}, N}, {kNoun, u"ヨミ", 2, {}, E}},
       "カ'ンジヨミ。"},
      {"a flat phrase takes the word's accent (code 0)",
       {{kNoun, u"カンジ", 0, {}, N}, {kNoun, u"ヨミ", 2, {}, E}},
       "カンジヨミ'。"},
      {"the fall before the word (code 5)",
       {{kNoun, u"カンジ", 1, {}, N},
        {kNoun, u"ヨミ", 0, {Rule(kAlways, kRuleFallBefore)}, N},
        {kCaseParticle, u"ガ", 0, {}, E}},
       "カンジ'ヨミガ。"},
      {"a particle after a particle in a flat phrase (code 23)",
       {{kNoun, u"カンジ", 0, {}, N},
        {kCaseParticle, u"ニ", 0, {}, N},
        {kBindingParticle, u"ワ", 0, {}, E}},
       "カンジニ'ワ。"},
      {"a particle after a particle keeps an earlier fall",
       {{kNoun, u"カンジ", 1, {}, N},
        {kCaseParticle, u"ニ", 0, {}, N},
        {kBindingParticle, u"ワ", 0, {}, E}},
       "カ'ンジニワ。"},
      {"morae count from the phrase's head",
       {{kNoun, u"カ", 0, {}, S},
        {kNoun, u"ヨミ", 0, {}, N},
        {kNoun, u"カタ", 0, {Rule(kAfterNoun, kRuleFallAt1)}, E}},
       "カ/ヨミカ'タ。"},
      {"each phrase has its own head",
       {{kNoun, u"カ", 1, {}, S}, {kNoun, u"ヨミ", 0, {}, N}, {kNoun, u"カタ", 1, {}, E}},
       "カ'/ヨミカ'タ。"},
      {"code 15 cuts with /",
       {{kNoun, u"カンジ", 1, {}, N},
        {kNoun, u"ヨミ", 1, {Rule(kAlways, kRuleNextOpensPhrase)}, E}},
       "カ'ンジ/ヨ'ミ。"},
      {"code 18 cuts with /",
       {{kNoun, u"カンジ", 0, {}, N}, {kNoun, u"ヨミ", 2, {Rule(kAlways, kRuleOpensPhrase)}, E}},
       "カンジ/ヨミ'。"},
      {"code 19 cuts with +",
       {{kNoun, u"カンジ", 1, {}, N},
        {kNoun, u"ヨミ", 0, {Rule(kAlways, kRuleOpensPhraseWeak)}, E}},
       "カ'ンジ+ヨミ。"},
      {"after a cut the morae count from the new head",
       {{kNoun, u"カンジ", 0, {}, N},
        {kNoun, u"ヨ", 0, {Rule(kAlways, kRuleOpensPhrase)}, N},
        {kNoun, u"カタ", 0, {Rule(kAlways, kRuleFallOnFirstMora)}, E}},
       "カンジ/ヨカ'タ。"},
      {"prev's code 15 decides for the next word too",
       {{kNoun, u"カンジ", 0, {}, N},
        {kNoun, u"ヨ", 0, {Rule(kAlways, kRuleNextOpensPhrase)}, N},
        {kNoun, u"カタ", 0, {Rule(kAlways, kRuleFallOnFirstMora)}, E}},
       "カンジ/ヨ/カタ。"},
      {"prev's code 15 cuts before the next word",
       {{kNoun, u"カンジ", 1, {Rule(kAlways, kRuleNextOpensPhrase)}, N},
        {kNoun, u"ヨミ", 0, {Rule(kAlways, kRuleFallBefore)}, E}},
       "カ'ンジ/ヨミ。"},
      {"a negative fall becomes 1",
       {{kNoun, u"カ", 0, {}, N}, {kNoun, u"ヨミ", 0, {Rule(kAlways, kRuleIfFlatFallAtMinus2)}, E}},
       "カ'ヨミ。"},
      {"a verb after a noun (code 48)",
       {{kNoun, u"カ", 0, {}, N}, {kVerb, u"ヨミマス", 0, {}, E}},
       "カヨミマ'ス。"},
  };
  BuilderContext context;
  for (const CombineCase& c : cases) {
    // Built anew for each case, because CombineAccents changes the records it is given.
    WordChain chain;
    for (const CombineWord& word : c.words)
      chain.Add(Word(word.posId, word.kana, word.accent, word.rules));
    AccentPhraseRecords records = chain.Records();
    // Word takes no separator, so it is set on the records, and this must come before
    // CombineAccents, which finds the phrases by it.
    for (size_t i = 0; i < c.words.size(); ++i) records[i]->separator = c.words[i].separator;
    CombineAccents(context.get(), &records);
    // Comparing the written form checks the accents and the separators at once, the ones put in by
    // a cut included.
    EXPECT_EQ(Phonetic(records), c.expected) << c.name;
  }
}

// Lists too short to have a pair of neighbours: a single word keeps its accent.
TEST(CombineAccentsTest, SingleRecordIsLeftAlone) {
  BuilderContext context;
  WordChain chain;
  chain.Add(Word(kNoun, u"カンジ", 2));
  AccentPhraseRecords records = chain.Records();
  CombineAccents(context.get(), &records);
  EXPECT_EQ(records[0]->accent, 2);
  // The empty list has no result to compare; the test passes when the call returns without
  // touching a first record that is not there.
  AccentPhraseRecords none;
  CombineAccents(context.get(), &none);
}

}  // namespace
}  // namespace yomiran
