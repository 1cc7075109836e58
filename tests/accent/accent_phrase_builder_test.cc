/*
 * Runs the steps of the accent phrase builder one at a time on hand-made words, then the whole
 * builder on two tiny sentences. Word tokens go into a WordChain, the chain is turned into
 * records, and a step changes that record list in place; the tests then look at record fields or
 * at the phonetic string. The steps that only move accents get bare records without a chain.
 * Records made from a chain point back at its nodes, so the chain has to outlive them.
 */
#include "converter/core/accent_phrase_builder.h"

#include <gtest/gtest.h>

#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::BuilderContext;
using testing::Codes;
using testing::Phonetic;
using testing::Rule;
using testing::Word;
using testing::WordChain;

// Class numbers can serve as part-of-speech ids here because the fixture's table gives a low id
// the class of the same number.
constexpr uint16_t kNoun = kCommonNounClass;
constexpr uint16_t kSymbol = kSymbolClass;
constexpr uint16_t kNumber = kNumberClass;

TEST(MakeRecordsTest, MakesOneRecordPerWordBetweenTheBoundaries) {
  WordChain chain;
  // The raw byte 0xFF reaches the top of both ranges: bits 5-7 hold 7, which gives condition 5,
  // and the low five bits hold 31, which with 20 added gives code 51.
  chain
      .Add(Word(kNoun, u"カンジ", 1,
                {Rule(kAlways, kRuleFallBefore), Rule(kAfterVerb, kRuleFallAt1AfterThree), 0xFF}),
           0, 2)
      .Add(Word(kNoun, u""), 2, 1);
  // Rule(-2, ...) covers the other end: condition -2 is stored as 0 in bits 5-7, and code 23 as 3
  // in the low bits. The mode bytes are letters, so a reader that skipped too little would show
  // them as extra morae before ニン.
  TokenFields withModeBytes = Word(kNoun, u"ニン", 2, {Rule(-2, kRuleIfFlatFallAt0)});
  withModeBytes.hasModeBytes = true;
  withModeBytes.modeBytes = {'A', 'B', 0};
  chain.Add(withModeBytes, 3, 1);

  const AccentPhraseRecords records = chain.Records();
  // The two boundary nodes make no record. The size is asserted because the lines below index the
  // list.
  ASSERT_EQ(records.size(), 3u);

  const AccentPhraseRecord& kanji = *records[0];
  EXPECT_EQ(kanji.node->start, 0u);
  EXPECT_EQ(kanji.moraCodes, Codes(u"カンジ"));
  EXPECT_EQ(kanji.accent, 1);
  EXPECT_FALSE(kanji.hasNumber);
  EXPECT_EQ(kanji.separator, kSeparatorNone);
  EXPECT_EQ(kanji.joinKind, 0);
  ASSERT_EQ(kanji.ruleCount, 3);
  // Condition = bits 5-7 minus 2; codes of conditional attributes add 20.
  EXPECT_EQ(kanji.ruleCondition[0], 0);
  EXPECT_EQ(kanji.ruleCode[0], 5);
  EXPECT_EQ(kanji.ruleCondition[1], 2);
  EXPECT_EQ(kanji.ruleCode[1], 25);
  EXPECT_EQ(kanji.ruleCondition[2], 5);
  EXPECT_EQ(kanji.ruleCode[2], 51);

  // A word without a reading still gets its record, so records and words stay in step by index.
  EXPECT_EQ(records[1]->moraCount(), 0);
  EXPECT_EQ(records[1]->ruleCount, 0);

  // With the extended header the codes follow the three mode bytes.
  EXPECT_EQ(records[2]->moraCodes, Codes(u"ニン"));
  EXPECT_EQ(records[2]->accent, 2);
  ASSERT_EQ(records[2]->ruleCount, 1);
  EXPECT_EQ(records[2]->ruleCondition[0], -2);
  EXPECT_EQ(records[2]->ruleCode[0], 23);
}

// A record reused from the spares carries nothing of its last use: every
// field is what a new record of the same word gets.
TEST(MakeRecordsTest, ReusedRecordsStartAfresh) {
  WordChain first;
  first
      .Add(Word(kNoun, u"カンジ", 1,
                {Rule(kAlways, kRuleFallBefore), Rule(kAfterVerb, kRuleFallAt1AfterThree), 0xFF}),
           0, 3)
      .Add(Word(kNoun, u"ニン", 2, {Rule(-2, kRuleIfFlatFallAt0)}), 3, 1);
  AccentPhraseRecords records;
  AccentPhraseRecords spare;
  MakeRecords(first.First(), &records, &spare);
  // Every record gets values that a fresh one would not have; otherwise a field that is not reset
  // on reuse could go unnoticed.
  for (const std::unique_ptr<AccentPhraseRecord>& record : records) {
    record->hasNumber = true;
    record->numberAccented = true;
    record->number.value = u"20";
    record->separator = kSeparatorPhrase;
    record->joinKind = 3;
    record->moraCodes.push_back(1);
  }
  RecycleRecords(&records, &spare);
  EXPECT_TRUE(records.empty());
  ASSERT_EQ(spare.size(), 2u);

  // Three words against two spares: both spares are used up and the third record has to be newly
  // made, so one call covers both ways.
  WordChain second;
  second.Add(Word(kNoun, u"ア"), 0, 1)
      .Add(Word(kNoun, u"イヌ", 0), 1, 1)
      .Add(Word(kNoun, u""), 2, 1);
  MakeRecords(second.First(), &records, &spare);
  EXPECT_TRUE(spare.empty());
  // Records() starts with an empty spare list, so these are all new. It links the same nodes
  // again, which is why the node pointers below can be compared directly.
  const AccentPhraseRecords expected = second.Records();
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const AccentPhraseRecord& got = *records[i];
    const AccentPhraseRecord& want = *expected[i];
    EXPECT_EQ(got.node, want.node) << i;
    EXPECT_EQ(got.moraCodes, want.moraCodes) << i;
    EXPECT_EQ(got.hasNumber, want.hasNumber) << i;
    EXPECT_EQ(got.numberAccented, want.numberAccented) << i;
    EXPECT_EQ(got.number.value, want.number.value) << i;
    EXPECT_EQ(got.ruleCount, want.ruleCount) << i;
    // All three slots are compared, also those beyond ruleCount. The words of the second chain
    // have no attributes, so a condition left over from カンジ would show up here although the count
    // is 0.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(got.ruleCondition[k], want.ruleCondition[k]) << i;
      EXPECT_EQ(got.ruleCode[k], want.ruleCode[k]) << i;
    }
    EXPECT_EQ(got.accent, want.accent) << i;
    EXPECT_EQ(got.joinKind, want.joinKind) << i;
    EXPECT_EQ(got.separator, want.separator) << i;
  }
}

// With no words the start node is linked straight to the end node.
TEST(MakeRecordsTest, EmptyChainMakesNoRecords) {
  WordChain chain;
  EXPECT_TRUE(chain.Records().empty());
}

// Holds mora codes instead of kana, since one case needs the bare code 0.
struct WordSpec {
  uint16_t posId;
  std::vector<uint8_t> codes;
};

struct MergeCase {
  const char* name;
  std::vector<WordSpec> words;
  std::vector<uint32_t> survivors;  // the words left, by index
};

// Taken together, the cases fix the order of strength as / , 、 。 ？ from weakest to strongest. A
// run is an unbroken series of punctuation records, and one record of it stays.
TEST(MergePunctuationTest, KeepsTheStrongestMarkOfEveryRun) {
  const MergeCase cases[] = {
      {"、 before 。",
       {{kNoun, Codes(u"カ")}, {kSymbol, Codes(u"、")}, {kSymbol, Codes(u"。")}},
       {0, 2}},
      {"。 before ？",
       {{kNoun, Codes(u"カ")}, {kSymbol, Codes(u"。")}, {kSymbol, Codes(u"？")}},
       {0, 2}},
      {"the stronger mark wins either way round",
       {{kNoun, Codes(u"カ")}, {kSymbol, Codes(u"。")}, {kSymbol, Codes(u"、")}},
       {0, 1}},
      {"equal marks keep the earlier", {{kSymbol, Codes(u"、")}, {kSymbol, Codes(u"、")}}, {0}},
      {"a run of four",
       {{kSymbol, Codes(u"/")},
        {kSymbol, Codes(u",")},
        {kSymbol, Codes(u"、")},
        {kSymbol, Codes(u",")}},
       {2}},
      {"the earliest of the strongest",
       {{kSymbol, Codes(u"。")},
        {kSymbol, Codes(u"、")},
        {kSymbol, Codes(u"。")},
        {kNoun, Codes(u"カ")}},
       {0, 3}},
      {"a word between marks ends the run",
       {{kSymbol, Codes(u"、")}, {kNoun, Codes(u"カ")}, {kSymbol, Codes(u"、")}},
       {0, 1, 2}},
      {"a number-class symbol is no punctuation",
       {{kNumber, Codes(u"イチ")}, {kNumber, Codes(u"、")}, {kSymbol, Codes(u"。")}},
       {0, 1, 2}},
      {"silent symbol codes count", {{kSymbol, Codes(u"、")}, {kSymbol, {0}}}, {0}},
      {"a word without morae is no punctuation",
       {{kSymbol, Codes(u"、")}, {kSymbol, Codes(u"")}, {kSymbol, Codes(u"、")}},
       {0, 1, 2}},
      {"only the first code is compared",
       {{kSymbol, Codes(u"/カ")}, {kSymbol, Codes(u",ア")}},
       {1}},
  };
  BuilderContext context;
  for (const MergeCase& c : cases) {
    WordChain chain;
    for (size_t i = 0; i < c.words.size(); ++i) {
      // The reading is left empty and the codes are set directly, so that code 0 can be used
      // without passing through the kana lookup.
      TokenFields token = Word(c.words[i].posId, u"");
      token.moraCodes = c.words[i].codes;
      // The word's index doubles as its start position, which identifies the survivors after the
      // merge has removed records.
      chain.Add(token, static_cast<uint32_t>(i), 1);
    }
    AccentPhraseRecords records = chain.Records();
    MergePunctuation(context.get(), &records);
    std::vector<uint32_t> survivors;
    for (const auto& record : records) survivors.push_back(record->node->start);
    EXPECT_EQ(survivors, c.survivors) << c.name;
  }
}

// The table is what keeps the number-class 、 apart in the case above. Without it the class cannot
// be looked up, so both marks form one run and the stronger 。, starting at 1, is left.
TEST(MergePunctuationTest, WithoutPosTableEverySymbolIsPunctuation) {
  BuilderContext context(/*withPosTable=*/false);
  WordChain chain;
  chain.Add(Word(kNumber, u"、"), 0, 1).Add(Word(kNumber, u"。"), 1, 1);
  AccentPhraseRecords records = chain.Records();
  MergePunctuation(context.get(), &records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->node->start, 1u);
}

// An accent is a mora position counted from 1, with 0 for flat: カン with 2 falls on ン and goes back
// to 1. In ンカ the fall is already on the first mora, so there is nothing in the record to move it
// to.
TEST(MoveAccentsOffSpecialMoraeTest, MovesOnceAndOnlyInsideTheRecord) {
  struct Case {
    std::u16string kana;
    int16_t accent;
    int16_t expected;
  } cases[] = {
      {u"カン", 2, 1},   {u"カッ", 2, 1}, {u"カー", 2, 1},
      {u"カーン", 3, 2},                                    // moved once, although it lands on ー
      {u"カンジ", 3, 3}, {u"カキ", 2, 2}, {u"カン", 3, 3},  // beyond the record
      {u"ンカ", 1, 1},   {u"ン", 1, 1},   {u"カン", 0, 0},
  };
  for (const Case& c : cases) {
    AccentPhraseRecords records;
    records.push_back(std::make_unique<AccentPhraseRecord>());
    records[0]->moraCodes = Codes(c.kana);
    records[0]->accent = c.accent;
    MoveAccentsOffSpecialMorae(&records);
    EXPECT_EQ(records[0]->accent, c.expected) << Phonetic(records) << " " << c.accent;
  }
}

// Unlike the step for ン, ッ and ー, this one counts through all records up to the separator, with
// the accent held by the first. In シレ|ナイ|ト position 4 is the イ of ナイ, and the mora before it is ナ,
// so the accent becomes 3.
TEST(MoveAccentsOffDiphthongEndsTest, MovesAFallAfterTheIOfAiOiUiAcrossThePhrase) {
  // Each phrase: its records' kana and the first record's accent; the last
  // record of a phrase ends it with "/".
  struct Case {
    std::vector<std::u16string> phrase;
    int16_t accent;
    int16_t expected;
  } cases[] = {
      {{u"シレ", u"ナイ", u"ト"}, 4, 3},  // ナイ across the records
      {{u"ケーザイ"}, 4, 3},              // ザイ
      {{u"オイ"}, 2, 1},                  // オイ
      {{u"スイッチ"}, 2, 1},              // スイ
      {{u"キイテ"}, 2, 2},                // イイ is no diphthong
      {{u"ケイ"}, 2, 2},                  // nor エイ
      {{u"カシ"}, 2, 2},                  // シ is no イ
      {{u"イマ"}, 1, 1},                  // nothing before the イ
      {{u"ナイ"}, 0, 0},                  // flat
      {{u"ナ", u"イ"}, 3, 3},             // beyond the phrase
      {{u"ナ", u"イ"}, 2, 1},             // ナ and イ in two records
      {{u"ナ", u"", u"イ"}, 2, 1},        // and a record without morae between
      {{u"", u"オイ"}, 2, 1},             // a phrase that opens without morae
  };
  for (const Case& c : cases) {
    AccentPhraseRecords records;
    for (const std::u16string& kana : c.phrase) {
      records.push_back(std::make_unique<AccentPhraseRecord>());
      records.back()->moraCodes = Codes(kana);
    }
    // Ends the phrase here; without it アイ below would be counted as a continuation of the same
    // phrase.
    records.back()->separator = kSeparatorPhrase;
    records[0]->accent = c.accent;
    // A second phrase, judged on its own.
    records.push_back(std::make_unique<AccentPhraseRecord>());
    records.back()->moraCodes = Codes(u"アイ");
    records.back()->accent = 2;
    MoveAccentsOffDiphthongEnds(&records);
    EXPECT_EQ(records[0]->accent, c.expected) << Phonetic(records) << " " << c.accent;
    // アイ goes from 2 to 1 in every case, which shows that counting restarts after the separator
    // whatever the first phrase held.
    EXPECT_EQ(records.back()->accent, 1) << Phonetic(records);
  }
}

// The 、 loses to 。 in the merge, and the one record left has no neighbour to be separated from.
TEST(BuildAccentPhrasesTest, OnlyPunctuationCollapsesToOneBareSymbol) {
  BuilderContext context;
  WordChain chain;
  chain.Add(Word(kSymbol, u"、"), 0, 1).Add(Word(kSymbol, u"。"), 1, 1);
  AccentPhraseRecords records;
  AccentPhraseRecords spare;
  const std::u16string text = u"、。";
  BuildAccentPhrases(context.get(), chain.First(), text, {}, &records, &spare);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->separator, kSeparatorNone);
  EXPECT_EQ(Phonetic(records), "。");
}

TEST(BuildAccentPhrasesTest, SingleWordGetsNoSeparator) {
  BuilderContext context;
  // カタカナン is covered as カタ, カナ and ン, five morae in all. The default fall comes on the third,
  // giving カタカ'ナン.
  context.Fragments({{u"カタ", u"カタ"}, {u"カナ", u"カナ"}, {u"ン", u"ン"}});
  WordChain chain;
  // A katakana word without reading: read by fragments, default accent.
  chain.Add(Word(kNoun, u""), 0, 5);
  AccentPhraseRecords records;
  AccentPhraseRecords spare;
  const std::u16string text = u"カタカナン";
  BuildAccentPhrases(context.get(), chain.First(), text, {}, &records, &spare);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->separator, kSeparatorNone);
  EXPECT_EQ(Phonetic(records), "カタカ'ナン");
}

}  // namespace
}  // namespace yomiran
