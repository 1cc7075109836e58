/*
 * Checks how a sentence's records are cut into accent phrases and where long stretches get a
 * pause. DecideBoundaries comes first: it gives the words their join kinds, writes the matching
 * separator on the word before, and folds punctuation records into their left neighbour.
 * InsertPauses then turns some phrase boundaries into pauses, guided by the scores that PauseScore
 * reports. The tests build records by hand for either step alone, and the last one runs both in
 * order over a sentence. The fixture keeps the word chains alive, since the records point back
 * into them.
 */
#include "converter/accent/phrase_boundaries.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/accent_rule.h"
#include "dictionary/pos_class.h"
#include "dictionary/phrase_model.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::kIdOfUnlistedClass;
using testing::kIdWithoutClass;
using Word = testing::SentenceWord;

// A one-mora punctuation word.
Word Punctuation(uint16_t id, std::u16string_view mark) { return Word(id).Reading(mark); }

// Records of hand-made sentences over the test POS table (ids below 70 have
// the class of the same number).
class PhraseBoundariesTest : public ::testing::Test {
 protected:
  // Each call gets a chain of its own that lasts until the test ends, so one test can build
  // records for many cases and keep several lists at once.
  AccentPhraseRecords Records(const std::vector<Word>& words) {
    testing::WordChain& chain = chains_.emplace_back();
    for (const Word& word : words) chain.Add(word);
    return chain.Records();
  }

  // One entry per record still in the list, so a folded punctuation word leaves no entry. The
  // kinds are widened to int to compare directly with the lists written in the cases.
  static std::vector<int> JoinKinds(const AccentPhraseRecords& records) {
    std::vector<int> kinds;
    for (const auto& record : records) kinds.push_back(record->joinKind);
    return kinds;
  }

  // A separator stands between its record and the next, so entry i describes the boundary after
  // record i, whereas a join kind describes the boundary before its record.
  static std::vector<int> Separators(const AccentPhraseRecords& records) {
    std::vector<int> separators;
    for (const auto& record : records) separators.push_back(record->separator);
    return separators;
  }

  // (part-of-speech id, separator) of every record.
  static std::vector<std::pair<int, int>> Marks(const AccentPhraseRecords& records) {
    // The id is read back from the token and not taken from the position in the list, so the pairs
    // show which words are left once punctuation has been folded away.
    std::vector<std::pair<int, int>> marks;
    for (const auto& record : records)
      marks.emplace_back(TokenRecord(record->node->token).posId(), record->separator);
    return marks;
  }

  const PhraseBuilderContext& context_ = withPosTable_.get();
  const PhraseBuilderContext& noPosTable_ = withoutPosTable_.get();

 private:
  testing::BuilderContext withPosTable_;
  testing::BuilderContext withoutPosTable_{false};
  // A deque, because adding a chain at the end leaves the earlier ones in place. In a vector they
  // could move while records still point to their nodes.
  std::deque<testing::WordChain> chains_;
};

// There is one kind per word, as the joining cases hold no punctuation that folds. A Word given
// only a class is flat and three morae long, which the cases rely on wherever they speak of a flat
// head or give no length.
struct JoinCase {
  const char* name;
  std::vector<Word> words;
  std::vector<int> joinKinds;
};

// Where two rules fit, their order decides, and some cases set them against each other. An adverb
// whose lone attribute is the own-phrase rule still joins a prefix, while a noun suffix with the
// same attribute opens a phrase although suffixes otherwise join: the prefix comes first, then the
// own-phrase rule, then the suffix. A second attribute beside the own-phrase rule switches it off.
// The first word has nothing to join and opens a phrase in each case.
TEST_F(PhraseBoundariesTest, EachJoinRule) {
  // Some words need a look ahead. After noun and particle, a dependent adjective joins if a noun
  // follows, but opens behind + before a particle or at the end. A dependent verb does the same
  // only if the phrase's head is accented, and it looks past auxiliaries: accented noun, particle,
  // verb, auxiliary, particle opens at the verb, while a noun in the last place lets the verb
  // join. The head is the latest word that opened a phrase, so an adverb in between takes over
  // from the noun.
  const JoinCase cases[] = {
      // A prefix.
      {"a word after a prefix joins it",
       {Word(kNounPrefixClass), Word(kAdverbClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"the prefix comes before a lone own-phrase rule",
       {Word(kVerbPrefixClass), Word(kAdverbClass).Rule(kAlways, kRuleOwnPhrase)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      // A lone attribute with code 12.
      {"a lone own-phrase rule opens a phrase",
       {Word(kCommonNounClass), Word(kCaseParticleClass).Rule(kAlways, kRuleOwnPhrase)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"a lone own-phrase rule comes before the suffix rule",
       {Word(kCommonNounClass), Word(kNounSuffixClass).Rule(kAlways, kRuleOwnPhrase)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"the own-phrase rule beside another attribute does not count",
       {Word(kCommonNounClass),
        Word(kCaseParticleClass).Rule(kAlways, kRuleOwnPhrase).Rule(kAlways, kRuleFallOnFirstMora)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      // Suffix-like words.
      {"a noun suffix joins",
       {Word(kCommonNounClass), Word(kNounSuffixClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a suffix adjective joins",
       {Word(kAdverbClass), Word(kAdjectiveSuffixClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a suffix verb joins",
       {Word(kAdverbClass), Word(kVerbSuffixClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      // Dependent adjectives and verbs.
      {"a dependent adjective joins a noun",
       {Word(kCommonNounClass), Word(kDependentAdjectiveClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a dependent verb joins a verb",
       {Word(kVerbClass), Word(kDependentVerbClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"after a particle, an adjective before a content word joins",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentAdjectiveClass),
        Word(kCommonNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinNewPhrase}},
      {"after a particle, an adjective before an independent word joins",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentAdjectiveClass),
        Word(kConjunctionClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinNewPhrase}},
      {"after a particle, an adjective before a particle opens behind +",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentAdjectiveClass),
        Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak, kJoinSamePhrase}},
      {"after a particle, an adjective at the end opens behind +",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentAdjectiveClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak}},
      {"after a particle, an adjective before a word without class opens behind +",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentAdjectiveClass),
        Word(kIdWithoutClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak, kJoinNewPhrase}},
      {"after a particle and an accented head, a verb before a particle opens behind +",
       {Word(kCommonNounClass).Accent(1), Word(kCaseParticleClass), Word(kDependentVerbClass),
        Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak, kJoinSamePhrase}},
      {"after a particle and an accented head, a verb before a content word joins",
       {Word(kCommonNounClass).Accent(1), Word(kCaseParticleClass), Word(kDependentVerbClass),
        Word(kCommonNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinNewPhrase}},
      {"after an accented head, a verb whose auxiliaries run into a particle opens behind +",
       {Word(kCommonNounClass).Accent(1), Word(kCaseParticleClass), Word(kDependentVerbClass),
        Word(kAuxiliaryClass), Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak, kJoinSamePhrase, kJoinSamePhrase}},
      {"after an accented head, a verb whose auxiliaries run into a content word joins",
       {Word(kCommonNounClass).Accent(1), Word(kCaseParticleClass), Word(kDependentVerbClass),
        Word(kAuxiliaryClass), Word(kCommonNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinNewPhrase}},
      {"after a particle and a flat head, a verb joins",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kDependentVerbClass),
        Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase, kJoinSamePhrase}},
      {"the head is the latest word that opened a phrase (flat)",
       {Word(kCommonNounClass).Accent(1), Word(kCaseParticleClass), Word(kAdverbClass),
        Word(kCaseParticleClass), Word(kDependentVerbClass), Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase,
        kJoinSamePhrase}},
      {"the head is the latest word that opened a phrase (accented)",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Word(kAdverbClass).Accent(2),
        Word(kCaseParticleClass), Word(kDependentVerbClass), Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak,
        kJoinSamePhrase}},
      // Dependent nouns.
      {"a dependent noun joins a content noun",
       {Word(kCommonNounClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a dependent noun after a dependent noun opens behind +",
       {Word(kAdverbClass), Word(kOtherNounClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinNewPhrase, kJoinNewPhraseWeak}},
      {"a dependent noun joins a noun suffix",
       {Word(kCommonNounClass), Word(kNounSuffixClass), Word(kDependentAdjectivalNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase}},
      {"a dependent noun after an adverb opens",
       {Word(kAdverbClass), Word(kDependentAuxiliaryStemClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"a dependent noun joins an adnominal",
       {Word(kAdnominalClass), Word(kDependentAdverbialNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a dependent noun joins an adjective",
       {Word(kAdjectiveClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a dependent noun after a verb opens behind +",
       {Word(kVerbClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinNewPhraseWeak}},
      {"a dependent noun after a word without class opens behind +",
       {Word(kIdWithoutClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinNewPhraseWeak}},
      {"a dependent noun marked 3 joins a flat phrase",
       {Word(kVerbClass), Word(kDependentNounClass).JoinMark(kJoinsFlatPhraseMark)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a dependent noun marked 3 after an accented phrase opens behind +",
       {Word(kVerbClass).Accent(2), Word(kDependentNounClass).JoinMark(kJoinsFlatPhraseMark)},
       {kJoinNewPhrase, kJoinNewPhraseWeak}},
      {"the phrase's combined accent decides for a word marked 3, not its head's",
       {Word(kVerbClass), Word(kAuxiliaryClass).Accent(1).Rule(kAlways, kRuleOwnAccent),
        Word(kDependentNounClass).JoinMark(kJoinsFlatPhraseMark)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak}},
      {"an accented head made flat lets a word marked 3 join",
       {Word(kVerbClass).Accent(2), Word(kAuxiliaryClass).Rule(kAlways, kRuleFlat),
        Word(kDependentNounClass).JoinMark(kJoinsFlatPhraseMark)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase}},
      // Auxiliaries and particles.
      {"an auxiliary joins",
       {Word(kVerbClass), Word(kAuxiliaryClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"an auxiliary after a binding particle opens",
       {Word(kCommonNounClass), Word(kBindingParticleClass), Word(kAuxiliaryClass)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhrase}},
      {"an auxiliary marked 2 joins a binding particle",
       {Word(kCommonNounClass), Word(kBindingParticleClass),
        Word(kAuxiliaryClass).JoinMark(kJoinsBindingParticleMark)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase}},
      {"a particle joins",
       {Word(kAdverbClass), Word(kAdverbialParticleClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      // Words marked 1 after a サ変 word.
      {"a word marked 1 after an accented サ変 noun opens behind +",
       {Word(kVerbalNounClass).Accent(2), Word(kAdverbClass).JoinMark(kSuruFormMark)},
       {kJoinNewPhrase, kJoinNewPhraseWeak}},
      {"a word marked 1 joins a flat サ変 noun",
       {Word(kVerbalNounClass), Word(kAdverbClass).JoinMark(kSuruFormMark)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a word marked 1 after an accented サ変 suffix opens behind +",
       {Word(kCommonNounClass), Word(kVerbalSuffixClass).Accent(1),
        Word(kAdverbClass).JoinMark(kSuruFormMark)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinNewPhraseWeak}},
      {"the サ変 rule comes before the count-flag rule",
       {Word(kVerbalNounClass).Accent(1).Continuative(),
        Word(kAdverbClass).JoinMark(kSuruFormMark).Continuative()},
       {kJoinNewPhrase, kJoinNewPhraseWeak}},
      // continuative on both words.
      {"two flagged words join",
       {Word(kAdverbClass).Continuative(), Word(kAdverbClass).Continuative()},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a flagged verb joins a flagged noun",
       {Word(kCommonNounClass).Continuative(), Word(kVerbClass).Continuative()},
       {kJoinNewPhrase, kJoinSamePhrase}},
      // Verbs.
      {"a verb joins a flagged verb",
       {Word(kVerbClass).Continuative(), Word(kVerbClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a verb after a verb opens",
       {Word(kVerbClass), Word(kVerbClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"a verb after a noun opens",
       {Word(kCommonNounClass), Word(kVerbClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      // Numbers.
      {"numbers join", {Word(kNumberClass), Word(kNumberClass)}, {kJoinNewPhrase, kJoinSamePhrase}},
      {"a common noun joins a number",
       {Word(kNumberClass), Word(kCommonNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a サ変 noun joins a number",
       {Word(kNumberClass), Word(kVerbalNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"an adverb after a number opens",
       {Word(kNumberClass), Word(kAdverbClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      // Nominal heads.
      {"a nominal tail joins a nominal head",
       {Word(kProperNounClass), Word(kAdjectivalNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a nominal tail joins a nominal head (61, 62)",
       {Word(kVerbLikeNounClass), Word(kSpecialAuxiliaryStemClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a サ変 noun joins a nominal head",
       {Word(kCommonNounClass), Word(kVerbalNounClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"a サ変 noun before a word marked 1 opens",
       {Word(kCommonNounClass), Word(kVerbalNounClass),
        Word(kCaseParticleClass).JoinMark(kSuruFormMark)},
       {kJoinNewPhrase, kJoinNewPhrase, kJoinSamePhrase}},
      {"a サ変 noun before a word marked 2 joins",
       {Word(kCommonNounClass), Word(kVerbalNounClass),
        Word(kCaseParticleClass).JoinMark(kJoinsBindingParticleMark)},
       {kJoinNewPhrase, kJoinSamePhrase, kJoinSamePhrase}},
      {"an adverb after a nominal head opens",
       {Word(kCommonNounClass), Word(kAdverbClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      // Independent words of other kinds.
      {"two independent words join",
       {Word(kInterjectionClass), Word(kConjunctionClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"an independent word joins an adnominal",
       {Word(kAdnominalClass), Word(kSymbolClass)},
       {kJoinNewPhrase, kJoinSamePhrase}},
      {"an adnominal after an independent word opens",
       {Word(kOtherInterjectionClass), Word(kAdnominalClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      // Everything else.
      {"two adverbs open two phrases",
       {Word(kAdverbClass), Word(kAdverbClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"words without class open phrases",
       {Word(kIdWithoutClass), Word(kIdWithoutClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"a class byte outside the class list satisfies no rule",
       {Word(kCommonNounClass), Word(kIdOfUnlistedClass), Word(kDependentNounClass)},
       {kJoinNewPhrase, kJoinNewPhrase, kJoinNewPhraseWeak}},
  };
  // Marks change a word's usual behaviour. A サ変 noun joins the noun before it, but opens a phrase
  // when the word after it is marked 1. That marked word in turn joins a flat サ変 word and opens
  // behind + after an accented one, even if both carry the continuative flag. Mark 2 has no such
  // effect on the サ変 noun; it lets an auxiliary join a binding particle, after which it would
  // otherwise open.
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Dependent nouns show how much the word before matters. They join a common noun, a noun
    // suffix, an adnominal or an adjective; they open a full phrase after an adverb; and they open
    // behind + after a verb, a word without class or another dependent noun.
    AccentPhraseRecords records = Records(c.words);
    // Join kinds and accents depend on each other inside this call. A dependent noun marked 3 asks
    // for the accent the phrase has so far, not its head's: a flat verb followed by an auxiliary
    // that brings accent 1 counts as accented, so the noun opens behind +, while an accented verb
    // made flat by its auxiliary lets the noun join.
    DecideBoundaries(context_, &records);
    EXPECT_EQ(JoinKinds(records), c.joinKinds);
  }
}

// A model may overrule the rules on opening or joining, but not on how to open: the last word
// keeps kind 3 under a model that always opens, while words the rules joined, kind 0, become 1.
// The noun after the comma is out of the model's reach and stays 1 even when everything else is
// made to join.
TEST_F(PhraseBoundariesTest, APhraseModelDecidesTheJunctionsAwayFromPunctuation) {
  // Rules alone: 1 0 1 | 1 0 3 (the dependent verb after an accented head).
  const std::vector<Word> words = {
      Word(kCommonNounClass),           Word(kCaseParticleClass), Word(kVerbClass),
      Punctuation(kCommaClass, u"、"),  Word(kCommonNounClass).Accent(1),
      Word(kCaseParticleClass),         Word(kDependentVerbClass)};
  // A positive bias pushes towards opening and a negative one towards joining; 0 stands for no
  // model at all. The rule weight speaks for the rules' own choice: with bias -1000 and weight
  // 2000 all junctions end as the rules have them.
  struct Case {
    const char* name;
    int32_t bias;
    int32_t ruleWeight;
    std::vector<int> joinKinds;
  };
  // Six kinds for seven words, as 、 folds into the noun before it. The fourth number therefore
  // belongs to the accented noun after the comma.
  const Case cases[] = {
      {"no model: the rules", 0, 0, {1, 0, 1, 1, 0, 3}},
      {"a model that always opens keeps the rules' kind of boundary", 1 << 20, 0,
       {1, 1, 1, 1, 1, 3}},
      {"a model that always joins leaves the word after a comma alone", -(1 << 20), 0,
       {1, 0, 0, 1, 0, 0}},
      {"the rule weight outweighs a doubtful score", -1000, 2000, {1, 0, 1, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the context, because the model is found in a view of these bytes. They must
    // stay alive and unchanged until the boundaries are decided.
    std::string modelBytes;
    // With bias 0 nothing is appended and the bytes stay empty. The search then has to report that
    // no model is present, which the check below confirms.
    if (c.bias != 0) AppendPhraseModel(&modelBytes, c.bias, c.ruleWeight, {});
    // A context of its own for each case, so that the scorer set here cannot reach the fixture's
    // context or the next case.
    testing::BuilderContext context;
    context.get().phraseScorer = PhraseScorer(PhraseModel::Find(ViewOf(modelBytes)));
    EXPECT_EQ(context.get().phraseScorer.model().present(), c.bias != 0);
    AccentPhraseRecords records = Records(words);
    DecideBoundaries(context.get(), &records);
    EXPECT_EQ(JoinKinds(records), c.joinKinds);
  }
}

// Without the table no class is known, so rules that ask for one do not apply and a suffix or a
// particle opens a phrase like any other word. The continuative flag is held by the word's token
// and still joins two flagged words.
TEST_F(PhraseBoundariesTest, WithoutPosTableOnlyTokenBitsDecide) {
  // The first three pairs join when the table is there, as EachJoinRule shows, so the difference
  // comes from the table alone.
  const JoinCase cases[] = {
      {"no prefix", {Word(kNounPrefixClass), Word(kAdverbClass)}, {kJoinNewPhrase, kJoinNewPhrase}},
      {"no suffix",
       {Word(kCommonNounClass), Word(kNounSuffixClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"no particle",
       {Word(kCommonNounClass), Word(kCaseParticleClass)},
       {kJoinNewPhrase, kJoinNewPhrase}},
      {"two flagged words join",
       {Word(kCommonNounClass).Continuative(), Word(kCommonNounClass).Continuative()},
       {kJoinNewPhrase, kJoinSamePhrase}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    DecideBoundaries(noPosTable_, &records);
    EXPECT_EQ(JoinKinds(records), c.joinKinds);
  }

  // Folding goes by the mark's reading, so 、 disappears into the noun although its class is
  // unknown. The end of the sentence still gets its 。.
  AccentPhraseRecords records =
      Records({Word(kCommonNounClass), Punctuation(kCommaClass, u"、"), Word(kAdverbClass)});
  DecideBoundaries(noPosTable_, &records);
  EXPECT_EQ(Marks(records), (std::vector<std::pair<int, int>>{{kCommonNounClass, kSeparatorComma},
                                                              {kAdverbClass, kSeparatorPeriod}}));
}

// This answers the look ahead for dependent adjectives and verbs: the kind returned is meant for
// the dependent word, not for the word passed in. A content word or an independent word lets the
// dependent word join what stands before it; anything else makes it open behind +. Prefixes belong
// to that second group, although they begin something new.
TEST_F(PhraseBoundariesTest, NextWordKindFollowsTheWordAfter) {
  // Null stands for the end of the sentence, which counts the same as a particle following.
  EXPECT_EQ(NextWordKind(context_, nullptr), kJoinNewPhraseWeak);
  struct Case {
    uint16_t id;
    uint16_t kind;
  };
  const Case cases[] = {
      // Content words.
      {kAdjectiveClass, kJoinSamePhrase},
      {kDependentAdjectiveClass, kJoinSamePhrase},
      {kVerbClass, kJoinSamePhrase},
      {kDependentVerbClass, kJoinSamePhrase},
      {kAdverbClass, kJoinSamePhrase},
      {kVerbalNounClass, kJoinSamePhrase},
      {kConjunctiveNounClass, kJoinSamePhrase},
      {kPronounClass, kJoinSamePhrase},
      {kAdverbialNounClass, kJoinSamePhrase},
      {kOtherNounClass, kJoinSamePhrase},
      // Independent words of other kinds.
      {kOtherInterjectionClass, kJoinSamePhrase},
      {kFillerClass, kJoinSamePhrase},
      {kInterjectionClass, kJoinSamePhrase},
      {kSymbolClass, kJoinSamePhrase},
      {kConjunctionClass, kJoinSamePhrase},
      {kAdnominalClass, kJoinSamePhrase},
      // Everything else.
      {kAlphabetSymbolClass, kJoinNewPhraseWeak},
      {kOpeningBracketClass, kJoinNewPhraseWeak},
      {kCommaClass, kJoinNewPhraseWeak},
      {kAdjectiveSuffixClass, kJoinNewPhraseWeak},
      {kCaseParticleClass, kJoinNewPhraseWeak},
      {kAdnominalParticleClass, kJoinNewPhraseWeak},
      {kAuxiliaryClass, kJoinNewPhraseWeak},
      {kAdjectivePrefixClass, kJoinNewPhraseWeak},
      {kNounPrefixClass, kJoinNewPhraseWeak},
      {kVerbSuffixClass, kJoinNewPhraseWeak},
      {kVerbalSuffixClass, kJoinNewPhraseWeak},
      {kAdverbialSuffixClass, kJoinNewPhraseWeak},
      {kIdOfUnlistedClass, kJoinNewPhraseWeak},
      {kIdWithoutClass, kJoinNewPhraseWeak},
  };
  for (const Case& c : cases) {
    AccentPhraseRecords records = Records({Word(c.id)});
    EXPECT_EQ(NextWordKind(context_, records[0].get()), c.kind) << "id " << c.id;
  }
}

// In the longest case seven words become four records: 、, / and 。 each go to the word before them,
// and the expected list names only the words that remain.
struct MarkCase {
  const char* name;
  std::vector<Word> words;
  std::vector<std::pair<int, int>> marks;  // (id, separator) of the records left
};

// A join kind ends up as a mark on the word before: joining leaves none, opening leaves /, and
// opening weakly leaves +. A folded mark takes that place, even where the next word would open
// behind +, and its own record is removed. The last record left gets 。 unless a folded mark such
// as ？ or 、 is already there.
TEST_F(PhraseBoundariesTest, SeparatorsAndFoldedPunctuation) {
  // A mark stays a record if it has no word before it, if its code is no separator, or if it is 、
  // in the number class, as commas inside a number are number words. A two-mora adverb before 。
  // opens behind + instead of /; with three morae it keeps /. Here the mark's class counts and not
  // its code: 。 in the symbol class folds, yet leaves the boundary before the short word at /. A
  // short word that joins goes on joining.
  const MarkCase cases[] = {
      {"a joining word leaves no mark",
       {Word(kCommonNounClass), Word(kCaseParticleClass), Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorNone}, {kCaseParticleClass, kSeparatorPeriod}}},
      {"a word opening a phrase leaves /",
       {Word(kCommonNounClass), Word(kAdverbClass), Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorPhrase}, {kAdverbClass, kSeparatorPeriod}}},
      {"a word opening behind + leaves +",
       {Word(kVerbClass), Word(kDependentNounClass)},
       {{kVerbClass, kSeparatorWeak}, {kDependentNounClass, kSeparatorPeriod}}},
      {"the last word gets 。",
       {Word(kCommonNounClass), Word(kAdverbClass), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPeriod}}},
      {"、 folds",
       {Word(kCommonNounClass), Punctuation(kCommaClass, u"、"), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorComma}, {kAdverbClass, kSeparatorPeriod}}},
      {"、 without class folds",
       {Word(kCommonNounClass), Punctuation(kIdWithoutClass, u"、"), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorComma}, {kAdverbClass, kSeparatorPeriod}}},
      {"、 folds although the next word opens behind +",
       {Word(kCommonNounClass), Punctuation(kCommaClass, u"、"), Word(kDependentNounClass)},
       {{kCommonNounClass, kSeparatorComma}, {kDependentNounClass, kSeparatorPeriod}}},
      {"、 of a number stays a record",
       {Word(kNumberClass), Punctuation(kNumberClass, u"、"), Word(kNumberClass)},
       {{kNumberClass, kSeparatorNone},
        {kNumberClass, kSeparatorNone},
        {kNumberClass, kSeparatorPeriod}}},
      {"/ folds",
       {Word(kCommonNounClass), Punctuation(kSymbolClass, u"/"), Word(kCommonNounClass)},
       {{kCommonNounClass, kSeparatorPhrase}, {kCommonNounClass, kSeparatorPeriod}}},
      {"。 of a number folds",
       {Word(kNumberClass), Punctuation(kNumberClass, u"。")},
       {{kNumberClass, kSeparatorPeriod}}},
      {"a sentence ending in ？",
       {Word(kCommonNounClass), Punctuation(kSymbolClass, u"？")},
       {{kCommonNounClass, kSeparatorQuestion}}},
      {"a sentence ending in 、 keeps it",
       {Word(kCommonNounClass), Punctuation(kCommaClass, u"、")},
       {{kCommonNounClass, kSeparatorComma}}},
      {"\",\" stays a record",
       {Word(kCommonNounClass), Punctuation(kSymbolClass, u","), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorPhrase},
        {kSymbolClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPeriod}}},
      {"code 5 stays a record",
       {Word(kCommonNounClass), Word(kSymbolClass).Codes({kSilentCode}), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorPhrase},
        {kSymbolClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPeriod}}},
      {"code 0 stays a record",
       {Word(kCommonNounClass), Word(kSymbolClass).Codes({0}), Word(kAdverbClass)},
       {{kCommonNounClass, kSeparatorPhrase},
        {kSymbolClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPeriod}}},
      {"punctuation at the start stays a record",
       {Punctuation(kPeriodClass, u"。"), Word(kCommonNounClass)},
       {{kPeriodClass, kSeparatorPhrase}, {kCommonNounClass, kSeparatorPeriod}}},
      {"several marks in one sentence",
       {Word(kCommonNounClass), Punctuation(kCommaClass, u"、"), Word(kCommonNounClass),
        Word(kCaseParticleClass), Punctuation(kSymbolClass, u"/"), Word(kAdverbClass),
        Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorComma},
        {kCommonNounClass, kSeparatorNone},
        {kCaseParticleClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPeriod}}},
      // Short words right before sentence punctuation.
      {"a two-mora word before 。 opens behind +",
       {Word(kCommonNounClass), Word(kAdverbClass).Morae(2), Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorWeak}, {kAdverbClass, kSeparatorPeriod}}},
      {"a one-mora word before 、 opens behind +",
       {Word(kCommonNounClass), Word(kAdverbClass).Morae(1), Punctuation(kCommaClass, u"、"),
        Word(kCommonNounClass)},
       {{kCommonNounClass, kSeparatorWeak},
        {kAdverbClass, kSeparatorComma},
        {kCommonNounClass, kSeparatorPeriod}}},
      {"a three-mora word before 。 keeps /",
       {Word(kCommonNounClass), Word(kAdverbClass), Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorPhrase}, {kAdverbClass, kSeparatorPeriod}}},
      {"a short joining word before 。 keeps joining",
       {Word(kCommonNounClass), Word(kCaseParticleClass).Morae(1),
        Punctuation(kPeriodClass, u"。")},
       {{kCommonNounClass, kSeparatorNone}, {kCaseParticleClass, kSeparatorPeriod}}},
      {"the class of the mark decides, not its code",
       {Word(kCommonNounClass), Word(kAdverbClass).Morae(2), Punctuation(kSymbolClass, u"。")},
       {{kCommonNounClass, kSeparatorPhrase}, {kAdverbClass, kSeparatorPeriod}}},
      {"a short word before a number's 、 keeps /",
       {Word(kNumberClass), Word(kAdverbClass).Morae(2), Punctuation(kNumberClass, u"、"),
        Word(kNumberClass)},
       {{kNumberClass, kSeparatorPhrase},
        {kAdverbClass, kSeparatorPhrase},
        {kNumberClass, kSeparatorNone},
        {kNumberClass, kSeparatorPeriod}}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since folding removes records from the list for good.
    AccentPhraseRecords records = Records(c.words);
    DecideBoundaries(context_, &records);
    EXPECT_EQ(Marks(records), c.marks);
  }
}

// A one-mora adverb before 、 would otherwise open behind +, but the first word has no boundary
// before it to weaken, so its kind stays kJoinNewPhrase. The 、 still folds into it, leaving two of
// the three records.
TEST_F(PhraseBoundariesTest, FirstWordKeepsItsKindBeforePunctuation) {
  AccentPhraseRecords records = Records(
      {Word(kAdverbClass).Morae(1), Punctuation(kCommaClass, u"、"), Word(kCommonNounClass)});
  DecideBoundaries(context_, &records);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->joinKind, kJoinNewPhrase);
  EXPECT_EQ(records[0]->separator, kSeparatorComma);
}

// A boundary needs two records, so with fewer both steps return without a change. The lone 。 is
// not folded, as it has no word before it, and it does not get the 。 that ends longer sentences
// either.
TEST_F(PhraseBoundariesTest, SingleRecordIsLeftAlone) {
  AccentPhraseRecords records = Records({Punctuation(kPeriodClass, u"。")});
  // No other test here expects this value, so a write by either step would show.
  records[0]->joinKind = 7;
  DecideBoundaries(context_, &records);
  InsertPauses(context_, &records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->joinKind, 7);
  EXPECT_EQ(records[0]->separator, kSeparatorNone);

  // The empty list guards the steps against reaching for a first or last record that does not
  // exist.
  AccentPhraseRecords none;
  DecideBoundaries(context_, &none);
  InsertPauses(context_, &none);
  EXPECT_TRUE(none.empty());
}

// Only a boundary marked / scores; no mark, + and a pause already set give 0. A left word of the
// case particle class is looked up by its whole reading, so カラア is not taken for カラ and falls into
// the row for other particles, 35. Other left words go by the pair of classes and their own
// continuative flag: a verb before an adnominal scores 112, and 248 when flagged. デ in another
// particle class takes this second way and finds 0.
TEST_F(PhraseBoundariesTest, PauseScoreOfABoundary) {
  struct Case {
    const char* name;
    Word left;
    Word right;
    int score;
  };
  // A word without class, or with a class past the end of the tables, must score 0 on either side
  // of the boundary and not pick up the value of a neighbouring cell.
  const Case cases[] = {
      {"デ before a person's name",
       Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorPhrase), Word(kPersonNameClass),
       152},
      {"ガ", Word(kCaseParticleClass).Reading(u"ガ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 40},
      {"ニ", Word(kCaseParticleClass).Reading(u"ニ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 73},
      {"ヲ", Word(kCaseParticleClass).Reading(u"オ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 20},
      {"ヘ", Word(kCaseParticleClass).Reading(u"エ").Separator(kSeparatorPhrase),
       Word(kCommonNounClass), 1},
      {"ヘ, unlisted", Word(kCaseParticleClass).Reading(u"エ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 0},
      {"カラ", Word(kCaseParticleClass).Reading(u"カラ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 64},
      {"ヨリ", Word(kCaseParticleClass).Reading(u"ヨリ").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 10},
      {"another case particle", Word(kCaseParticleClass).Reading(u"ア").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 35},
      {"a longer case particle",
       Word(kCaseParticleClass).Reading(u"カラア").Separator(kSeparatorPhrase),
       Word(kParticleTakingAdverbClass), 35},
      {"the particle rows ignore continuative",
       Word(kCaseParticleClass).Reading(u"デ").Continuative().Separator(kSeparatorPhrase),
       Word(kPersonNameClass), 152},
      {"デ of another particle class",
       Word(kAdverbialParticleClass).Reading(u"デ").Separator(kSeparatorPhrase),
       Word(kPersonNameClass), 0},
      {"class pair", Word(kVerbClass).Separator(kSeparatorPhrase), Word(kAdnominalClass), 112},
      {"class pair, flagged", Word(kVerbClass).Continuative().Separator(kSeparatorPhrase),
       Word(kAdnominalClass), 248},
      {"class pair, unlisted", Word(kCommonNounClass).Separator(kSeparatorPhrase),
       Word(kCommonNounClass), 0},
      {"left without class", Word(kIdWithoutClass).Separator(kSeparatorPhrase),
       Word(kCommonNounClass), 0},
      {"right without class", Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorPhrase),
       Word(kIdWithoutClass), 0},
      {"left class outside the table", Word(kIdOfUnlistedClass).Separator(kSeparatorPhrase),
       Word(kCommonNounClass), 0},
      {"right class outside the table",
       Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorPhrase),
       Word(kIdOfUnlistedClass), 0},
      {"no boundary", Word(kCaseParticleClass).Reading(u"デ"), Word(kPersonNameClass), 0},
      {"a + boundary", Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorWeak),
       Word(kPersonNameClass), 0},
      {"a pause already", Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorPause),
       Word(kPersonNameClass), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two records make one boundary, and index 0 names it by the word on its left. The score needs
    // both: the separator and reading of the left word, and the class of the right one.
    AccentPhraseRecords records = Records({c.left, c.right});
    EXPECT_EQ(PauseScore(context_, records, 0), c.score);
  }

  // The second word carries a / as well, so the 0 for index 1 comes from its being last and not
  // from its separator. Index 2 lies past the end and must be answered with 0, without reading a
  // record there.
  AccentPhraseRecords records =
      Records({Word(kCaseParticleClass).Reading(u"デ").Separator(kSeparatorPhrase),
               Word(kPersonNameClass).Separator(kSeparatorPhrase)});
  EXPECT_EQ(PauseScore(context_, records, 1), 0);  // the last record
  EXPECT_EQ(PauseScore(context_, records, 2), 0);
}

// Word shorthands for the pause cases: nouns and names of n morae, the
// particle デ, and a record's separator.
Word Noun(int morae, uint16_t separator = kSeparatorNone) {
  // A noun before a noun scores 0, so these words add length to a stretch without offering a place
  // for a pause.
  return Word(kCommonNounClass).Morae(morae).Separator(separator);
}
// Differs from Noun in its class alone, which is what lifts the score of a デ before it to 152.
Word Name(int morae, uint16_t separator = kSeparatorNone) {
  return Word(kPersonNameClass).Morae(morae).Separator(separator);
}
// Adds one mora to each sum in the cases. The separator has no default, because it decides whether
// the boundary after デ can take a pause at all: with + in place of / the score is 0.
Word De(uint16_t separator) { return Word(kCaseParticleClass).Reading(u"デ").Separator(separator); }

// One expected separator per word, as InsertPauses rewrites marks but removes no record.
struct PauseCase {
  const char* name;
  std::vector<Word> words;
  std::vector<int> separators;
};

// The score needed falls as the stretch grows. Two cases hold the same 41 morae and a boundary
// scoring 53: with the last / after 10 + 1 + 18 = 29 morae there is no pause, with it after 10 + 1
// + 19 = 30 there is. Likewise, with 51 morae in all, a score of 2 fails at 39 and is enough at
// 40. In a stretch of 21 morae even 152 is not used; at 22 it is, provided another boundary
// follows.
TEST_F(PhraseBoundariesTest, PausesInLongStretches) {
  // Scores: デ before a name 152; class 1 before a noun 53; a noun before an
  // adverb (35) 192; class 12 before a サ変 noun 2; between nouns, names,
  // and from a name to a particle 0.
  const PauseCase cases[] = {
      {"20 morae get no pause",
       {Noun(10), De(kSeparatorPhrase), Name(9, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPeriod}},
      {"21 morae get no pause",
       {Noun(10), De(kSeparatorPhrase), Name(5, kSeparatorPhrase), Noun(5, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPhrase, kSeparatorPeriod}},
      {"22 morae: 152 meets 128 once the rest is short",
       {Noun(10), De(kSeparatorPhrase), Name(5, kSeparatorPhrase), Noun(6, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPause, kSeparatorPhrase, kSeparatorPeriod}},
      {"22 morae: the best boundary waits for a later one",
       {Noun(10), De(kSeparatorPhrase), Name(11, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPeriod}},
      {"below 30 morae a score of 53 is too low",
       {Noun(10), Word(kFillerClass).Morae(1).Separator(kSeparatorPhrase),
        Noun(18, kSeparatorPhrase), Noun(12, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPhrase, kSeparatorPeriod}},
      {"from 30 morae on a score of 53 is enough",
       {Noun(10), Word(kFillerClass).Morae(1).Separator(kSeparatorPhrase),
        Noun(19, kSeparatorPhrase), Noun(11, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPause, kSeparatorPhrase, kSeparatorPeriod}},
      {"below 40 morae a score of 2 is too low",
       {Noun(10), Word(kDependentAdjectiveClass).Morae(1).Separator(kSeparatorPhrase),
        Word(kVerbalNounClass).Morae(28).Separator(kSeparatorPhrase), Noun(12, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPhrase, kSeparatorPeriod}},
      {"from 40 morae on a score of 2 is enough",
       {Noun(10), Word(kDependentAdjectiveClass).Morae(1).Separator(kSeparatorPhrase),
        Word(kVerbalNounClass).Morae(28).Separator(kSeparatorPhrase), Noun(1, kSeparatorPhrase),
        Noun(11, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPause, kSeparatorPhrase, kSeparatorPhrase, kSeparatorPeriod}},
      {"the best score wins, not the first",
       {Noun(10), Word(kFillerClass).Morae(1).Separator(kSeparatorPhrase),
        Noun(1, kSeparatorPhrase),
        Word(kParticleTakingAdverbClass).Morae(1).Separator(kSeparatorPhrase),
        Noun(10, kSeparatorPhrase), Noun(17, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorPause, kSeparatorPhrase, kSeparatorPhrase,
        kSeparatorPeriod}},
      {"of equal scores the first wins",
       {Noun(10), De(kSeparatorPhrase), Name(1), De(kSeparatorPhrase), Name(10, kSeparatorPhrase),
        Noun(10, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPause, kSeparatorNone, kSeparatorPhrase, kSeparatorPhrase,
        kSeparatorPeriod}},
      {"the next stretch starts after the pause",
       {Noun(10), De(kSeparatorPhrase), Name(11, kSeparatorPhrase), De(kSeparatorPhrase),
        Name(10, kSeparatorPhrase), Noun(10, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPause, kSeparatorPhrase, kSeparatorPause, kSeparatorPhrase,
        kSeparatorPeriod}},
      {"a 、 ends the stretch",
       {Noun(10), De(kSeparatorPhrase), Name(5, kSeparatorComma), Noun(10), De(kSeparatorPhrase),
        Name(5, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorPhrase, kSeparatorComma, kSeparatorNone, kSeparatorPhrase,
        kSeparatorPeriod}},
      {"a \"+\" boundary is no place for a pause",
       {Noun(10), De(kSeparatorWeak), Name(5, kSeparatorPhrase), Noun(6, kSeparatorPeriod)},
       {kSeparatorNone, kSeparatorWeak, kSeparatorPhrase, kSeparatorPeriod}},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    // One call handles the whole list, and the count starts again after a new pause or a 、 already
    // there. Two halves of 10 + 1 + 5 = 16 morae around a 、 therefore get no pause, though
    // together they have 32. Within a stretch the highest score wins, so 192 beats a 53 that comes
    // earlier, and of two equal scores the first is taken.
    InsertPauses(context_, &records);
    EXPECT_EQ(Separators(records), c.separators);
  }
}

// The order of the two steps matters: the words start without separators, and a boundary scores 0
// until DecideBoundaries has put a / on it.
TEST_F(PhraseBoundariesTest, BoundariesThenPausesOverASentence) {
  // 名詞(10) デ 人名(6) ガ 名詞(5) ニ 動詞(4) 。 = 28 morae in one stretch.
  AccentPhraseRecords records = Records(
      {Noun(10), Word(kCaseParticleClass).Reading(u"デ"), Name(6),
       Word(kCaseParticleClass).Reading(u"ガ"), Noun(5), Word(kCaseParticleClass).Reading(u"ニ"),
       Word(kVerbClass).Morae(4), Punctuation(kPeriodClass, u"。")});
  // Eight words become seven records, as 。 folds into the verb. With four morae the verb is too
  // long for the rule on short words before 。; with two, the boundary before it would be + and no
  // candidate for a pause.
  DecideBoundaries(context_, &records);
  // The three particles join the words before them, and the name, the second noun and the verb
  // each open a phrase. That leaves three boundaries marked / to choose from.
  EXPECT_EQ(Separators(records),
            (std::vector<int>{kSeparatorNone, kSeparatorPhrase, kSeparatorNone, kSeparatorPhrase,
                              kSeparatorNone, kSeparatorPhrase, kSeparatorPeriod}));
  // Only the boundary after デ becomes a pause. What follows it has 6 + 1 + 5 + 1 + 4 = 17 morae,
  // too short a stretch for another one, so the boundaries after ガ and ニ keep their /.
  InsertPauses(context_, &records);
  EXPECT_EQ(Separators(records),
            (std::vector<int>{kSeparatorNone, kSeparatorPause, kSeparatorNone, kSeparatorPhrase,
                              kSeparatorNone, kSeparatorPhrase, kSeparatorPeriod}));
}

}  // namespace
}  // namespace yomiran
