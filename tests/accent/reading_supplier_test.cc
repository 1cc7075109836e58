/*
 * Checks how words whose token has no reading get one from a small lexicon of text fragments, and
 * which accent and rules they end up with. Supply turns tokens and their spans into records and
 * runs SupplyReading, which fills in morae and removes records it cannot read. ReadByFragments and
 * ApplyDefaultAccent, the lookup and the accent choice by mora count, are also tested alone. The
 * fixture's fragments are chosen so that some keys are the beginnings of others and some
 * characters, such as ミ, have no key.
 */
#include "converter/accent/reading_supplier.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "dictionary/accent_rule.h"
#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::BuilderContext;
using testing::Codes;
using testing::Phonetic;
using testing::Rule;
using testing::Word;
using testing::WordChain;

constexpr uint16_t kNoun = kCommonNounClass;
constexpr uint16_t kSymbol = kSymbolClass;

class ReadingSupplierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_.Fragments({
        {u"カ", u"カ"},
        {u"カン", u"カン"},
        {u"ジ", u"ジ"},
        {u"カンジヨ", u"カンジヨ"},
        {u"漢", u"カン"},
        {u"字", u"ジ"},
        {u"ＡＢ", u"エービー"},
        {u"Ｃ", u"シー"},
        {u"Ｄ", u"ディー"},
        {u"＠", u"アット"},
        {u"ー", u"ー"},
        {u"ッ", u"ッ"},
        {u"キ", u"キ"},
        {u"ク", u"ク"},
        {u"ケ", u"ケ"},
        {u"コ", u"コ"},
        {u"ン", u"ン"},
        {u"かな", u"カナ"},
    });
  }

  // Step 3 over the words, each (token, start, length) in text.
  AccentPhraseRecords Supply(
      const std::u16string& text,
      const std::vector<std::tuple<TokenFields, uint32_t, uint16_t>>& words) {
    for (const auto& [token, start, length] : words) chain_.Add(token, start, length);
    AccentPhraseRecords records = chain_.Records();
    SupplyReading(context_.get(), text, &records);
    return records;
  }

  BuilderContext context_;
  WordChain chain_;
};

// lastPieceStart is the 1-based mora at which the last matched fragment begins, not a character
// position. カンジ is read as カン and ジ, so the last piece starts at mora 3. In ミカ the skipped ミ adds
// no mora, so カ starts at 1. When nothing matches it is 0.
TEST_F(ReadingSupplierTest, ReadByFragmentsTakesTheLongestKeyAtEachPosition) {
  struct Case {
    std::u16string surface;
    std::u16string reading;
    int lastPieceStart;
  } cases[] = {
      {u"カンジ", u"カンジ", 3},
      {u"カジ", u"カジ", 2},
      {u"カンジヨ", u"カンジヨ", 1},
      {u"カンジヨミ", u"カンジヨ", 1},  // ミ has no key: skipped
      {u"ミカ", u"カ", 1},
      {u"漢字", u"カンジ", 3},
      {u"ミミ", u"", 0},
      {u"", u"", 0},
  };
  for (const Case& c : cases) {
    int lastPieceStart = -1;
    const std::vector<uint8_t> codes =
        ReadByFragments(context_.get().readingLexicon, c.surface, &lastPieceStart);
    EXPECT_EQ(codes, Codes(c.reading)) << Utf8(c.surface);
    EXPECT_EQ(lastPieceStart, c.lastPieceStart) << Utf8(c.surface);
  }
}

TEST(ReadByFragmentsTest, WithoutReadingLexiconReadsNothing) {
  BuilderContext context;
  // Starting from -1 shows that the output is written even when there is nothing to read.
  int lastPieceStart = -1;
  EXPECT_TRUE(ReadByFragments(context.get().readingLexicon, u"カ", &lastPieceStart).empty());
  EXPECT_EQ(lastPieceStart, 0);
}

TEST(ReadByFragmentsTest, AnEmptyKeyReadsNothingAndDoesNotStall) {
  // Only a damaged dictionary holds an empty key; it would match everywhere
  // without moving on.
  BuilderContext context;
  context.Fragments({{u"", u"ア"}, {u"カ", u"カ"}});
  int lastPieceStart = -1;
  EXPECT_EQ(ReadByFragments(context.get().readingLexicon, u"ミカミ", &lastPieceStart),
            Codes(u"カ"));
  EXPECT_EQ(lastPieceStart, 1);
}

// One or two morae give accent 1, three or four give 0, and n morae from five up give n - 2.
// カキクーケコ has six, but its fourth is ー, so the accent moves from 4 to 3. In カキクケンコ the ン is second
// from the end and the accent stays at 4.
TEST(ApplyDefaultAccentTest, FollowsTheMoraCount) {
  struct Case {
    std::u16string kana;
    int16_t accent;
    int32_t ruleCode;
  } cases[] = {
      {u"カ", 1, 10},
      {u"カキ", 1, 10},
      {u"カキク", 0, 3},
      {u"カキクケ", 0, 3},
      {u"カキクケコ", 3, 2},
      {u"カキクケコサ", 4, 2},
      // The third mora from the end is ン, ッ or ー: one further left.
      {u"カキンクケ", 2, 2},
      {u"カキクーケコ", 3, 2},
      {u"カキクッケコ", 3, 2},
      {u"カキクケンコ", 4, 2},
  };
  for (const Case& c : cases) {
    AccentPhraseRecord record;
    record.moraCodes = Codes(c.kana);
    // These values differ from every expected one, so a field left untouched would show. The old
    // rules must be replaced by a single one with condition 0, not added to.
    record.accent = 9;
    record.ruleCount = 3;
    record.ruleCondition[0] = 4;
    ApplyDefaultAccent(&record);
    EXPECT_EQ(record.accent, c.accent) << Utf8(c.kana);
    EXPECT_EQ(record.ruleCount, 1);
    EXPECT_EQ(record.ruleCondition[0], 0);
    EXPECT_EQ(record.ruleCode[0], c.ruleCode);
  }
}

// The accent 5 and the rule given with the token of 漢字 are both discarded: its three morae カンジ
// give accent 0 and rule code 3.
TEST_F(ReadingSupplierTest, KanaAndKanjiWordsGetTheDefaultAccent) {
  const std::u16string text = u"カキクーケコ漢字";
  const AccentPhraseRecords records =
      Supply(text, {{Word(kNoun, u""), 0, 6},
                    {Word(kNoun, u"", 5, {Rule(kAfterNoun, kRuleIfFlatFallAt6)}), 6, 2}});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"カキクーケコ"));
  EXPECT_EQ(records[0]->accent, 3);
  EXPECT_EQ(records[1]->moraCodes, Codes(u"カンジ"));
  EXPECT_EQ(records[1]->accent, 0);
  ASSERT_EQ(records[1]->ruleCount, 1);
  EXPECT_EQ(records[1]->ruleCondition[0], 0);
  EXPECT_EQ(records[1]->ruleCode[0], 3);
}

TEST_F(ReadingSupplierTest, HiraganaWordGetsTheDefaultAccent) {
  const AccentPhraseRecords records = Supply(u"かな", {{Word(kNoun, u"", 0), 0, 2}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Phonetic(records), "カ'ナ");
  EXPECT_EQ(records[0]->ruleCode[0], 10);
}

// The accent falls on the first mora of the last fragment: ＡＢ gives エービー, four morae, so シー starts
// at mora 5. The default for six morae would be 3 here, because the fourth is ー.
TEST_F(ReadingSupplierTest, ShortLatinWordIsStressedOnItsLastPiece) {
  const AccentPhraseRecords records = Supply(u"ＡＢＣ", {{Word(kNoun, u""), 0, 3}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"エービーシー"));
  EXPECT_EQ(records[0]->accent, 5);
  ASSERT_EQ(records[0]->ruleCount, 1);
  EXPECT_EQ(records[0]->ruleCondition[0], 0);
  EXPECT_EQ(records[0]->ruleCode[0], 2);
}

// Three letters are still read by fragments, four are not. The four morae アブクド then get the accent
// and rule code that the default gives to four morae.
TEST_F(ReadingSupplierTest, LatinWordOfFourLettersGoesToTheLatinReader) {
  // Every letter has a fragment, but the Latin reader decides the reading.
  const AccentPhraseRecords records = Supply(u"ＡＢＣＤ", {{Word(kNoun, u""), 0, 4}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"アブクド"));
  EXPECT_EQ(records[0]->accent, 0);
  EXPECT_EQ(records[0]->ruleCode[0], 3);
}

// Only the morae come from the fragment. The default for the three morae of アット would be accent 0
// with one rule, but the token's accent 2 and both of its rules stay in place.
TEST_F(ReadingSupplierTest, OtherWordsKeepTheirTokensAccentAndRules) {
  const AccentPhraseRecords records = Supply(
      u"＠", {{Word(kSymbol, u"", 2,
                    {Rule(kAlways, kRuleFallBeforeUnlessOne), Rule(kAfterAdjective, kRuleFallAt4)}),
               0, 1}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"アット"));
  EXPECT_EQ(records[0]->accent, 2);
  ASSERT_EQ(records[0]->ruleCount, 2);
  EXPECT_EQ(records[0]->ruleCode[0], 7);
  EXPECT_EQ(records[0]->ruleCode[1], 40);
}

// ミ has no fragment, yet the first word survives because its token brings its own reading; it gets
// no default rule either. Three words go in and two records remain, so a record's index after the
// call need not be that of its word.
TEST_F(ReadingSupplierTest, WordsWithReadingAreLeftAloneAndUnreadableWordsDropped) {
  const std::u16string text = u"ミカミミ";
  const AccentPhraseRecords records =
      Supply(text, {{Word(kNoun, u"ミ", 1), 0, 1},
                    {Word(kNoun, u""), 1, 1},    // カ
                    {Word(kNoun, u""), 2, 2}});  // ミミ: no fragment
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->node->start, 0u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"ミ"));
  EXPECT_EQ(records[0]->ruleCount, 0);
  EXPECT_EQ(records[1]->moraCodes, Codes(u"カ"));
}

TEST_F(ReadingSupplierTest, ReadsOnlyTheWordsOwnSpan) {
  // The key カンジヨ would match the text from 0, but the word ends at 3.
  const AccentPhraseRecords records =
      Supply(u"カンジヨ", {{Word(kNoun, u""), 0, 3}, {Word(kNoun, u"ヨ"), 3, 1}});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"カンジ"));
}

// The first span is longer than the text, and the part inside it is still read. The second begins
// past the end, has nothing to read and loses its record.
TEST_F(ReadingSupplierTest, SpanOutsideTheTextReadsNothing) {
  const AccentPhraseRecords records =
      Supply(u"カ", {{Word(kNoun, u""), 0, 4}, {Word(kNoun, u""), 7, 2}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->moraCodes, Codes(u"カ"));
}

}  // namespace
}  // namespace yomiran
