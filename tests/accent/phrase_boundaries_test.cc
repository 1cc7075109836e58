#include "converter/accent/phrase_boundaries.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/pos_table.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

// Part-of-speech ids of the test POS table: an id below 70 has the class of
// the same number, id 70 has the class byte 200 (in no class list) and ids
// from 71 on have no class.
constexpr uint16_t kClass200 = 70;
constexpr uint16_t kNoClass = 71;

// Mora codes.
constexpr uint8_t kA = 10;          // ア
constexpr uint8_t kDe = 65;         // デ, the particle of row 4
constexpr uint8_t kSlashCode = 4;   // "/"
constexpr uint8_t kCommaCode = 7;   // "、"
constexpr uint8_t kPeriodCode = 8;  // "。"
constexpr uint8_t kQuestionCode = 9;  // "？"

// A word of a hand-made sentence: three morae ア, flat, no attributes and no
// separator unless told otherwise.
struct Word {
  explicit Word(uint16_t id) : posId(id) {}

  Word& Morae(int count) {
    codes.assign(count, kA);
    return *this;
  }
  Word& Codes(std::vector<uint8_t> moraCodes) {
    codes = std::move(moraCodes);
    return *this;
  }
  Word& Accent(int value) {
    accent = value;
    return *this;
  }
  Word& Continuative() {
    continuative = true;
    return *this;
  }
  Word& JoinMark(int value) {
    joinMark = value;
    return *this;
  }
  // Adds an attribute with condition 0.
  Word& Rule(int code) {
    rules.push_back(code);
    return *this;
  }
  Word& Separator(uint16_t value) {
    separator = value;
    return *this;
  }

  uint16_t posId;
  std::vector<uint8_t> codes = std::vector<uint8_t>(3, kA);
  int accent = 0;
  bool continuative = false;
  int joinMark = 0;
  std::vector<int> rules;
  uint16_t separator = kSeparatorNone;
};

// A one-mora punctuation word.
Word Punctuation(uint16_t id, uint8_t code) { return Word(id).Codes({code}); }

class PhraseBoundariesTest : public ::testing::Test {
 protected:
  PhraseBoundariesTest() {
    std::vector<uint8_t> classes;
    for (int c = 0; c < 70; ++c) classes.push_back(static_cast<uint8_t>(c));
    classes.push_back(200);  // id kClass200
    posTable_ = EncodePosTable({}, classes);
    context_.posTable = PosTable(ByteView{
        reinterpret_cast<const uint8_t*>(posTable_.data()), posTable_.size()});
  }

  // Records of the words, each pointing at a word node with its own token.
  AccentPhraseRecords Records(const std::vector<Word>& words) {
    AccentPhraseRecords records;
    for (const Word& word : words) {
      TokenFields fields;
      fields.posId = word.posId;
      fields.moraCodes = word.codes;
      fields.accent = static_cast<uint8_t>(word.accent);
      fields.continuative = word.continuative;
      fields.joinMark = static_cast<uint8_t>(word.joinMark);
      tokens_.push_back(EncodeTokenRecord(fields));
      nodes_.emplace_back();
      nodes_.back().token = reinterpret_cast<const uint8_t*>(tokens_.back().data());

      auto record = std::make_unique<AccentPhraseRecord>();
      record->node = &nodes_.back();
      record->moraCodes = word.codes;
      record->accent = static_cast<int16_t>(word.accent);
      record->ruleCount = static_cast<int32_t>(word.rules.size());
      for (size_t i = 0; i < word.rules.size(); ++i) record->ruleCode[i] = word.rules[i];
      record->separator = word.separator;
      records.push_back(std::move(record));
    }
    return records;
  }

  static std::vector<int> JoinKinds(const AccentPhraseRecords& records) {
    std::vector<int> kinds;
    for (const auto& record : records) kinds.push_back(record->joinKind);
    return kinds;
  }

  static std::vector<int> Separators(const AccentPhraseRecords& records) {
    std::vector<int> separators;
    for (const auto& record : records) separators.push_back(record->separator);
    return separators;
  }

  // (part-of-speech id, separator) of every record.
  static std::vector<std::pair<int, int>> Marks(const AccentPhraseRecords& records) {
    std::vector<std::pair<int, int>> marks;
    for (const auto& record : records)
      marks.emplace_back(TokenRecord(record->node->token).posId(), record->separator);
    return marks;
  }

  PhraseBuilderContext context_;
  PhraseBuilderContext noPosTable_;

 private:
  std::string posTable_;
  std::deque<std::string> tokens_;
  std::deque<LatticeNode> nodes_;
};

struct JoinCase {
  const char* name;
  std::vector<Word> words;
  std::vector<int> joinKinds;
};

TEST_F(PhraseBoundariesTest, EachJoinRule) {
  const JoinCase cases[] = {
      // A prefix.
      {"a word after a prefix joins it", {Word(30), Word(34)}, {1, 0}},
      {"the prefix comes before a lone code 12", {Word(29), Word(34).Rule(12)}, {1, 0}},
      // A lone attribute with code 12.
      {"a lone code 12 opens a phrase", {Word(38), Word(13).Rule(12)}, {1, 1}},
      {"a lone code 12 comes before the suffix rule", {Word(38), Word(51).Rule(12)}, {1, 1}},
      {"code 12 beside another attribute does not count",
       {Word(38), Word(13).Rule(12).Rule(3)}, {1, 0}},
      // Suffix-like words.
      {"a noun suffix joins", {Word(38), Word(51)}, {1, 0}},
      {"a suffix adjective joins", {Word(34), Word(11)}, {1, 0}},
      {"a suffix verb joins", {Word(34), Word(32)}, {1, 0}},
      // Dependent adjectives and verbs.
      {"a dependent adjective joins a noun", {Word(38), Word(12)}, {1, 0}},
      {"a dependent verb joins a verb", {Word(31), Word(33)}, {1, 0}},
      {"after a particle, an adjective before a content word joins",
       {Word(38), Word(13), Word(12), Word(38)}, {1, 0, 0, 1}},
      {"after a particle, an adjective before an independent word joins",
       {Word(38), Word(13), Word(12), Word(26)}, {1, 0, 0, 1}},
      {"after a particle, an adjective before a particle opens behind +",
       {Word(38), Word(13), Word(12), Word(13)}, {1, 0, 3, 0}},
      {"after a particle, an adjective at the end opens behind +",
       {Word(38), Word(13), Word(12)}, {1, 0, 3}},
      {"after a particle, an adjective before a word without class opens behind +",
       {Word(38), Word(13), Word(12), Word(kNoClass)}, {1, 0, 3, 1}},
      {"after a particle and an accented head, a verb before a particle opens behind +",
       {Word(38).Accent(1), Word(13), Word(33), Word(13)}, {1, 0, 3, 0}},
      {"after a particle and an accented head, a verb before a content word joins",
       {Word(38).Accent(1), Word(13), Word(33), Word(38)}, {1, 0, 0, 1}},
      {"after an accented head, a verb whose auxiliaries run into a particle opens behind +",
       {Word(38).Accent(1), Word(13), Word(33), Word(25), Word(13)}, {1, 0, 3, 0, 0}},
      {"after an accented head, a verb whose auxiliaries run into a content word joins",
       {Word(38).Accent(1), Word(13), Word(33), Word(25), Word(38)}, {1, 0, 0, 0, 1}},
      {"after a particle and a flat head, a verb joins",
       {Word(38), Word(13), Word(33), Word(13)}, {1, 0, 0, 0}},
      {"the head is the latest word that opened a phrase (flat)",
       {Word(38).Accent(1), Word(13), Word(34), Word(13), Word(33), Word(13)},
       {1, 0, 1, 0, 0, 0}},
      {"the head is the latest word that opened a phrase (accented)",
       {Word(38), Word(13), Word(34).Accent(2), Word(13), Word(33), Word(13)},
       {1, 0, 1, 0, 3, 0}},
      // Dependent nouns.
      {"a dependent noun joins a content noun", {Word(38), Word(63)}, {1, 0}},
      {"a dependent noun after a dependent noun opens behind +",
       {Word(34), Word(69), Word(63)}, {1, 1, 3}},
      {"a dependent noun joins a noun suffix", {Word(38), Word(51), Word(64)}, {1, 0, 0}},
      {"a dependent noun after an adverb opens", {Word(34), Word(65)}, {1, 1}},
      {"a dependent noun joins an adnominal", {Word(68), Word(66)}, {1, 0}},
      {"a dependent noun joins an adjective", {Word(10), Word(63)}, {1, 0}},
      {"a dependent noun after a verb opens behind +", {Word(31), Word(63)}, {1, 3}},
      {"a dependent noun after a word without class opens behind +",
       {Word(kNoClass), Word(63)}, {1, 3}},
      {"a dependent noun marked 3 joins a flat phrase", {Word(31), Word(63).JoinMark(3)},
       {1, 0}},
      {"a dependent noun marked 3 after an accented phrase opens behind +",
       {Word(31).Accent(2), Word(63).JoinMark(3)}, {1, 3}},
      {"the phrase's combined accent decides for a word marked 3, not its head's",
       {Word(31), Word(25).Accent(1).Rule(2), Word(63).JoinMark(3)}, {1, 0, 3}},
      {"an accented head made flat lets a word marked 3 join",
       {Word(31).Accent(2), Word(25).Rule(6), Word(63).JoinMark(3)}, {1, 0, 0}},
      // Auxiliaries and particles.
      {"an auxiliary joins", {Word(31), Word(25)}, {1, 0}},
      {"an auxiliary after a binding particle opens", {Word(38), Word(16), Word(25)},
       {1, 0, 1}},
      {"an auxiliary marked 2 joins a binding particle",
       {Word(38), Word(16), Word(25).JoinMark(2)}, {1, 0, 0}},
      {"a particle joins", {Word(34), Word(21)}, {1, 0}},
      // Words marked 1 after a サ変 word.
      {"a word marked 1 after an accented サ変 noun opens behind +",
       {Word(36).Accent(2), Word(34).JoinMark(1)}, {1, 3}},
      {"a word marked 1 joins a flat サ変 noun", {Word(36), Word(34).JoinMark(1)},
       {1, 0}},
      {"a word marked 1 after an accented サ変 suffix opens behind +",
       {Word(38), Word(50).Accent(1), Word(34).JoinMark(1)}, {1, 0, 3}},
      {"the サ変 rule comes before the count-flag rule",
       {Word(36).Accent(1).Continuative(), Word(34).JoinMark(1).Continuative()},
       {1, 3}},
      // continuative on both words.
      {"two flagged words join", {Word(34).Continuative(), Word(34).Continuative()},
       {1, 0}},
      {"a flagged verb joins a flagged noun",
       {Word(38).Continuative(), Word(31).Continuative()}, {1, 0}},
      // Verbs.
      {"a verb joins a flagged verb", {Word(31).Continuative(), Word(31)}, {1, 0}},
      {"a verb after a verb opens", {Word(31), Word(31)}, {1, 1}},
      {"a verb after a noun opens", {Word(38), Word(31)}, {1, 1}},
      // Numbers.
      {"numbers join", {Word(48), Word(48)}, {1, 0}},
      {"a common noun joins a number", {Word(48), Word(38)}, {1, 0}},
      {"a サ変 noun joins a number", {Word(48), Word(36)}, {1, 0}},
      {"an adverb after a number opens", {Word(48), Word(34)}, {1, 1}},
      // Nominal heads.
      {"a nominal tail joins a nominal head", {Word(41), Word(40)}, {1, 0}},
      {"a nominal tail joins a nominal head (61, 62)", {Word(61), Word(62)}, {1, 0}},
      {"a サ変 noun joins a nominal head", {Word(38), Word(36)}, {1, 0}},
      {"a サ変 noun before a word marked 1 opens",
       {Word(38), Word(36), Word(13).JoinMark(1)}, {1, 1, 0}},
      {"a サ変 noun before a word marked 2 joins",
       {Word(38), Word(36), Word(13).JoinMark(2)}, {1, 0, 0}},
      {"an adverb after a nominal head opens", {Word(38), Word(34)}, {1, 1}},
      // Independent words of other kinds.
      {"two independent words join", {Word(2), Word(26)}, {1, 0}},
      {"an independent word joins an adnominal", {Word(68), Word(4)}, {1, 0}},
      {"an adnominal after an independent word opens", {Word(0), Word(68)}, {1, 1}},
      // Everything else.
      {"two adverbs open two phrases", {Word(34), Word(34)}, {1, 1}},
      {"words without class open phrases", {Word(kNoClass), Word(kNoClass)}, {1, 1}},
      {"a class byte outside the class list satisfies no rule",
       {Word(38), Word(kClass200), Word(63)}, {1, 1, 3}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    DecideBoundaries(context_, &records);
    EXPECT_EQ(JoinKinds(records), c.joinKinds);
  }
}

TEST_F(PhraseBoundariesTest, WithoutPosTableOnlyTokenBitsDecide) {
  const JoinCase cases[] = {
      {"no prefix", {Word(30), Word(34)}, {1, 1}},
      {"no suffix", {Word(38), Word(51)}, {1, 1}},
      {"no particle", {Word(38), Word(13)}, {1, 1}},
      {"two flagged words join", {Word(38).Continuative(), Word(38).Continuative()},
       {1, 0}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    DecideBoundaries(noPosTable_, &records);
    EXPECT_EQ(JoinKinds(records), c.joinKinds);
  }

  AccentPhraseRecords records = Records({Word(38), Punctuation(9, kCommaCode), Word(34)});
  DecideBoundaries(noPosTable_, &records);
  EXPECT_EQ(Marks(records), (std::vector<std::pair<int, int>>{{38, 4}, {34, 6}}));
}

TEST_F(PhraseBoundariesTest, NextWordKindFollowsTheWordAfter) {
  EXPECT_EQ(NextWordKind(context_, nullptr), kJoinNewPhraseWeak);
  struct Case {
    uint16_t id;
    uint16_t kind;
  };
  const Case cases[] = {
      // Content words.
      {10, 0}, {12, 0}, {31, 0}, {33, 0}, {34, 0}, {36, 0}, {49, 0},
      {59, 0}, {67, 0}, {69, 0},
      // Independent words of other kinds.
      {0, 0}, {1, 0}, {2, 0}, {4, 0}, {26, 0}, {68, 0},
      // Everything else.
      {3, 3}, {5, 3}, {9, 3}, {11, 3}, {13, 3}, {24, 3}, {25, 3}, {27, 3},
      {30, 3}, {32, 3}, {50, 3}, {58, 3}, {kClass200, 3}, {kNoClass, 3},
  };
  for (const Case& c : cases) {
    AccentPhraseRecords records = Records({Word(c.id)});
    EXPECT_EQ(NextWordKind(context_, records[0].get()), c.kind) << "id " << c.id;
  }
}

struct MarkCase {
  const char* name;
  std::vector<Word> words;
  std::vector<std::pair<int, int>> marks;  // (id, separator) of the records left
};

TEST_F(PhraseBoundariesTest, SeparatorsAndFoldedPunctuation) {
  const MarkCase cases[] = {
      {"a joining word leaves no mark", {Word(38), Word(13), Punctuation(7, kPeriodCode)},
       {{38, 0}, {13, 6}}},
      {"a word opening a phrase leaves /", {Word(38), Word(34), Punctuation(7, kPeriodCode)},
       {{38, 2}, {34, 6}}},
      {"a word opening behind + leaves +", {Word(31), Word(63)}, {{31, 1}, {63, 6}}},
      {"the last word gets 。", {Word(38), Word(34), Word(34)}, {{38, 2}, {34, 2}, {34, 6}}},
      {"、 folds", {Word(38), Punctuation(9, kCommaCode), Word(34)}, {{38, 4}, {34, 6}}},
      {"、 without class folds", {Word(38), Punctuation(kNoClass, kCommaCode), Word(34)},
       {{38, 4}, {34, 6}}},
      {"、 folds although the next word opens behind +",
       {Word(38), Punctuation(9, kCommaCode), Word(63)}, {{38, 4}, {63, 6}}},
      {"、 of a number stays a record",
       {Word(48), Punctuation(48, kCommaCode), Word(48)}, {{48, 0}, {48, 0}, {48, 6}}},
      {"/ folds", {Word(38), Punctuation(4, kSlashCode), Word(38)}, {{38, 2}, {38, 6}}},
      {"。 of a number folds", {Word(48), Punctuation(48, kPeriodCode)}, {{48, 6}}},
      {"a sentence ending in ？", {Word(38), Punctuation(4, kQuestionCode)}, {{38, 7}}},
      {"a sentence ending in 、 keeps it", {Word(38), Punctuation(9, kCommaCode)}, {{38, 4}}},
      {"\",\" stays a record", {Word(38), Punctuation(4, 6), Word(34)},
       {{38, 2}, {4, 2}, {34, 6}}},
      {"code 5 stays a record", {Word(38), Punctuation(4, 5), Word(34)},
       {{38, 2}, {4, 2}, {34, 6}}},
      {"code 0 stays a record", {Word(38), Punctuation(4, 0), Word(34)},
       {{38, 2}, {4, 2}, {34, 6}}},
      {"punctuation at the start stays a record", {Punctuation(7, kPeriodCode), Word(38)},
       {{7, 2}, {38, 6}}},
      {"several marks in one sentence",
       {Word(38), Punctuation(9, kCommaCode), Word(38), Word(13), Punctuation(4, kSlashCode),
        Word(34), Punctuation(7, kPeriodCode)},
       {{38, 4}, {38, 0}, {13, 2}, {34, 6}}},
      // Short words right before sentence punctuation.
      {"a two-mora word before 。 opens behind +",
       {Word(38), Word(34).Morae(2), Punctuation(7, kPeriodCode)}, {{38, 1}, {34, 6}}},
      {"a one-mora word before 、 opens behind +",
       {Word(38), Word(34).Morae(1), Punctuation(9, kCommaCode), Word(38)},
       {{38, 1}, {34, 4}, {38, 6}}},
      {"a three-mora word before 。 keeps /",
       {Word(38), Word(34), Punctuation(7, kPeriodCode)}, {{38, 2}, {34, 6}}},
      {"a short joining word before 。 keeps joining",
       {Word(38), Word(13).Morae(1), Punctuation(7, kPeriodCode)}, {{38, 0}, {13, 6}}},
      {"the class of the mark decides, not its code",
       {Word(38), Word(34).Morae(2), Punctuation(4, kPeriodCode)}, {{38, 2}, {34, 6}}},
      {"a short word before a number's 、 keeps /",
       {Word(48), Word(34).Morae(2), Punctuation(48, kCommaCode), Word(48)},
       {{48, 2}, {34, 2}, {48, 0}, {48, 6}}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    DecideBoundaries(context_, &records);
    EXPECT_EQ(Marks(records), c.marks);
  }
}

TEST_F(PhraseBoundariesTest, FirstWordKeepsItsKindBeforePunctuation) {
  AccentPhraseRecords records =
      Records({Word(34).Morae(1), Punctuation(9, kCommaCode), Word(38)});
  DecideBoundaries(context_, &records);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->joinKind, kJoinNewPhrase);
  EXPECT_EQ(records[0]->separator, kSeparatorComma);
}

TEST_F(PhraseBoundariesTest, SingleRecordIsLeftAlone) {
  AccentPhraseRecords records = Records({Punctuation(7, kPeriodCode)});
  records[0]->joinKind = 7;
  DecideBoundaries(context_, &records);
  InsertPauses(context_, &records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->joinKind, 7);
  EXPECT_EQ(records[0]->separator, kSeparatorNone);

  AccentPhraseRecords none;
  DecideBoundaries(context_, &none);
  InsertPauses(context_, &none);
  EXPECT_TRUE(none.empty());
}

TEST_F(PhraseBoundariesTest, PauseScoreOfABoundary) {
  struct Case {
    const char* name;
    Word left;
    Word right;
    int score;
  };
  const Case cases[] = {
      {"デ before a person's name", Word(13).Codes({kDe}).Separator(2), Word(42), 152},
      {"ガ", Word(13).Codes({54}).Separator(2), Word(35), 40},
      {"ニ", Word(13).Codes({31}).Separator(2), Word(35), 73},
      {"ヲ", Word(13).Codes({14}).Separator(2), Word(35), 20},
      {"ヘ", Word(13).Codes({13}).Separator(2), Word(38), 1},
      {"ヘ, unlisted", Word(13).Codes({13}).Separator(2), Word(35), 0},
      {"カラ", Word(13).Codes({15, 44}).Separator(2), Word(35), 64},
      {"ヨリ", Word(13).Codes({82, 45}).Separator(2), Word(35), 10},
      {"another case particle", Word(13).Codes({kA}).Separator(2), Word(35), 35},
      {"a longer case particle", Word(13).Codes({15, 44, kA}).Separator(2), Word(35), 35},
      {"the particle rows ignore continuative",
       Word(13).Codes({kDe}).Continuative().Separator(2), Word(42), 152},
      {"デ of another particle class", Word(21).Codes({kDe}).Separator(2), Word(42), 0},
      {"class pair", Word(31).Separator(2), Word(68), 112},
      {"class pair, flagged", Word(31).Continuative().Separator(2), Word(68), 248},
      {"class pair, unlisted", Word(38).Separator(2), Word(38), 0},
      {"left without class", Word(kNoClass).Separator(2), Word(38), 0},
      {"right without class", Word(13).Codes({kDe}).Separator(2), Word(kNoClass), 0},
      {"left class outside the table", Word(kClass200).Separator(2), Word(38), 0},
      {"right class outside the table", Word(13).Codes({kDe}).Separator(2),
       Word(kClass200), 0},
      {"no boundary", Word(13).Codes({kDe}), Word(42), 0},
      {"a + boundary", Word(13).Codes({kDe}).Separator(1), Word(42), 0},
      {"a pause already", Word(13).Codes({kDe}).Separator(5), Word(42), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records({c.left, c.right});
    EXPECT_EQ(PauseScore(context_, records, 0), c.score);
  }

  AccentPhraseRecords records =
      Records({Word(13).Codes({kDe}).Separator(2), Word(42).Separator(2)});
  EXPECT_EQ(PauseScore(context_, records, 1), 0);  // the last record
  EXPECT_EQ(PauseScore(context_, records, 2), 0);
}

// Word shorthands for the pause cases: nouns and names of n morae, the
// particle デ, and a record's separator.
Word Noun(int morae, uint16_t separator = kSeparatorNone) {
  return Word(38).Morae(morae).Separator(separator);
}
Word Name(int morae, uint16_t separator = kSeparatorNone) {
  return Word(42).Morae(morae).Separator(separator);
}
Word De(uint16_t separator) { return Word(13).Codes({kDe}).Separator(separator); }

struct PauseCase {
  const char* name;
  std::vector<Word> words;
  std::vector<int> separators;
};

TEST_F(PhraseBoundariesTest, PausesInLongStretches) {
  // Scores: デ before a name 152; class 1 before a noun 53; a noun before an
  // adverb (35) 192; class 12 before a サ変 noun 2; between nouns, names,
  // and from a name to a particle 0.
  const PauseCase cases[] = {
      {"20 morae get no pause", {Noun(10), De(2), Name(9, 6)}, {0, 2, 6}},
      {"21 morae get no pause", {Noun(10), De(2), Name(5, 2), Noun(5, 6)}, {0, 2, 2, 6}},
      {"22 morae: 152 meets 128 once the rest is short",
       {Noun(10), De(2), Name(5, 2), Noun(6, 6)}, {0, 5, 2, 6}},
      {"22 morae: the best boundary waits for a later one",
       {Noun(10), De(2), Name(11, 6)}, {0, 2, 6}},
      {"below 30 morae a score of 53 is too low",
       {Noun(10), Word(1).Morae(1).Separator(2), Noun(18, 2), Noun(12, 6)},
       {0, 2, 2, 6}},
      {"from 30 morae on a score of 53 is enough",
       {Noun(10), Word(1).Morae(1).Separator(2), Noun(19, 2), Noun(11, 6)},
       {0, 5, 2, 6}},
      {"below 40 morae a score of 2 is too low",
       {Noun(10), Word(12).Morae(1).Separator(2), Word(36).Morae(28).Separator(2),
        Noun(12, 6)},
       {0, 2, 2, 6}},
      {"from 40 morae on a score of 2 is enough",
       {Noun(10), Word(12).Morae(1).Separator(2), Word(36).Morae(28).Separator(2),
        Noun(1, 2), Noun(11, 6)},
       {0, 5, 2, 2, 6}},
      {"the best score wins, not the first",
       {Noun(10), Word(1).Morae(1).Separator(2), Noun(1, 2), Word(35).Morae(1).Separator(2),
        Noun(10, 2), Noun(17, 6)},
       {0, 2, 5, 2, 2, 6}},
      {"of equal scores the first wins",
       {Noun(10), De(2), Name(1), De(2), Name(10, 2), Noun(10, 6)},
       {0, 5, 0, 2, 2, 6}},
      {"the next stretch starts after the pause",
       {Noun(10), De(2), Name(11, 2), De(2), Name(10, 2), Noun(10, 6)},
       {0, 5, 2, 5, 2, 6}},
      {"a 、 ends the stretch", {Noun(10), De(2), Name(5, 4), Noun(10), De(2), Name(5, 6)},
       {0, 2, 4, 0, 2, 6}},
      {"a \"+\" boundary is no place for a pause",
       {Noun(10), De(1), Name(5, 2), Noun(6, 6)}, {0, 1, 2, 6}},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    AccentPhraseRecords records = Records(c.words);
    InsertPauses(context_, &records);
    EXPECT_EQ(Separators(records), c.separators);
  }
}

TEST_F(PhraseBoundariesTest, BoundariesThenPausesOverASentence) {
  // 名詞(10) デ 人名(6) ガ 名詞(5) ニ 動詞(4) 。 = 28 morae in one stretch.
  AccentPhraseRecords records =
      Records({Noun(10), Word(13).Codes({kDe}), Name(6), Word(13).Codes({54}), Noun(5),
               Word(13).Codes({31}), Word(31).Morae(4), Punctuation(7, kPeriodCode)});
  DecideBoundaries(context_, &records);
  EXPECT_EQ(Separators(records), (std::vector<int>{0, 2, 0, 2, 0, 2, 6}));
  InsertPauses(context_, &records);
  EXPECT_EQ(Separators(records), (std::vector<int>{0, 5, 0, 2, 0, 2, 6}));
}

}  // namespace
}  // namespace yomiran
