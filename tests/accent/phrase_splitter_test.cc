/*
 * Builds chains of words with chosen classes, mora counts and joint costs, and checks which
 * records SplitLongPhrases marks with a phrase separator. MakePhrase works the joint costs into
 * the running path costs, and Separators reads the outcome back from the same records, which are
 * changed in place. FindSplitPoint is also called directly, to show that it keeps to the records
 * it is given.
 */
#include "converter/accent/phrase_splitter.h"

#include <gtest/gtest.h>

#include "tests/accent/builder_fixture.h"

namespace yomiran {
namespace {

using testing::BuilderContext;
using testing::kIdWithoutClass;
using testing::Word;
using testing::WordChain;

constexpr uint16_t kNoun = kCommonNounClass;
constexpr uint16_t kVerbalNoun = kVerbalNounClass;
constexpr uint16_t kAdjectivalNoun = kAdjectivalNounClass;
constexpr uint16_t kNumber = kNumberClass;
constexpr uint16_t kVerbalSuffix = kVerbalSuffixClass;
constexpr uint16_t kCounter = kCounterClass;

// A word of the given class and number of morae.
struct PhraseWord {
  uint16_t posId;
  int morae;
  uint16_t separator = kSeparatorNone;
};

// Records of the words with the given connection costs between neighbours
// (joints[k] between word k and k + 1); every word costs wordCost itself.
AccentPhraseRecords MakePhrase(WordChain* chain, const std::vector<PhraseWord>& words,
                               const std::vector<int>& joints, int16_t wordCost = 7) {
  // A joint cost appears only as a difference: joints {1, 9} with wordCost 7 give path costs 100,
  // 108 and 124, and 124 - 108 - 7 is the 9 again.
  int64_t pathCost = 100;
  for (size_t k = 0; k < words.size(); ++k) {
    if (k > 0) pathCost += joints.at(k - 1) + wordCost;
    TokenFields token = Word(words[k].posId, std::u16string(words[k].morae, u'ア'));
    token.wordCost = wordCost;
    chain->Add(token, static_cast<uint32_t>(k), 1, pathCost);
  }
  AccentPhraseRecords records = chain->Records();
  for (size_t k = 0; k < words.size(); ++k) records[k]->separator = words[k].separator;
  return records;
}

std::vector<uint16_t> Separators(const AccentPhraseRecords& records) {
  std::vector<uint16_t> separators;
  for (const auto& record : records) separators.push_back(record->separator);
  return separators;
}

// n words need n - 1 joints and n separators; MakePhrase reads joints with at(), so a list that is
// too short throws.
struct SplitCase {
  const char* name;
  std::vector<PhraseWord> words;
  std::vector<int> joints;
  std::vector<uint16_t> separators;  // after the split
};

TEST(SplitLongPhrasesTest, CutsLongPhrasesAtTheCostliestJoint) {
  constexpr uint16_t N = kSeparatorNone, S = kSeparatorPhrase, E = kSeparatorPeriod;
  // With 8, 4 and 4 morae the joint of 50 would leave only 4 behind it, so the joint of 1 is cut.
  // In the five-word case 9 cuts first and 3 then cuts the 24 morae after it, while the 16 morae
  // before each cut stay joined.
  const SplitCase cases[] = {
      {"15 morae are never split", {{kNoun, 5}, {kNoun, 5}, {kNoun, 5, E}}, {9, 9}, {N, N, E}},
      {"16 morae split at the higher joint",
       {{kNoun, 5}, {kNoun, 5}, {kNoun, 6, E}}, {1, 9}, {N, S, E}},
      {"equal joints: the earliest", {{kNoun, 5}, {kNoun, 5}, {kNoun, 6, E}}, {4, 4}, {S, N, E}},
      {"negative costs compare too", {{kNoun, 5}, {kNoun, 5}, {kNoun, 6, E}}, {-9, -3},
       {N, S, E}},
      {"no cut leaves fewer than 5 morae", {{kNoun, 12}, {kNoun, 4, E}}, {9}, {N, E}},
      {"a cut that leaves exactly 5", {{kNoun, 11}, {kNoun, 5, E}}, {9}, {S, E}},
      {"joints past the last 5 morae are not scored",
       {{kNoun, 8}, {kNoun, 4}, {kNoun, 4, E}}, {1, 50}, {S, N, E}},
      {"the end of the list ends the phrase", {{kNoun, 8}, {kNoun, 8}}, {1}, {S, N}},
      {"a separator ends the phrase",
       {{kNoun, 8}, {kNoun, 7, S}, {kNoun, 8}, {kNoun, 8, E}}, {1, 50, 1}, {N, S, S, E}},
      {"every long part is cut again",
       {{kNoun, 8}, {kNoun, 8}, {kNoun, 8}, {kNoun, 8}, {kNoun, 8, E}}, {1, 9, 2, 3},
       {N, S, N, S, E}},
      {"not between two numbers", {{kNumber, 8}, {kNumber, 8}, {kNoun, 8, E}}, {9, 1},
       {N, S, E}},
      {"not between a number and its counter", {{kNumber, 8}, {kCounter, 8}, {kNoun, 8, E}},
       {9, 1}, {N, S, E}},
      {"a counter and a number may part", {{kCounter, 8}, {kNumber, 8, E}}, {1}, {S, E}},
      {"not after a サ変 noun", {{kVerbalNoun, 8}, {kNoun, 8}, {kNoun, 8, E}}, {9, 1},
       {N, S, E}},
      {"not after a サ変 suffix", {{kVerbalSuffix, 8}, {kNoun, 8}, {kNoun, 8, E}}, {9, 1},
       {N, S, E}},
      {"not after a サ変 noun before a word without class",
       {{kVerbalNoun, 8}, {kIdWithoutClass, 8}, {kNoun, 8, E}}, {9, 1}, {N, S, E}},
      {"after a サ変 noun before a 形容動詞語幹 noun",
       {{kVerbalNoun, 8}, {kAdjectivalNoun, 8}, {kNoun, 7, E}}, {9, 1}, {S, N, E}},
      {"no allowed joint", {{kNumber, 8}, {kNumber, 8, E}}, {9}, {N, E}},
  };
  for (const SplitCase& c : cases) {
    BuilderContext context;
    WordChain chain;
    AccentPhraseRecords records = MakePhrase(&chain, c.words, c.joints);
    SplitLongPhrases(context.get(), &records);
    EXPECT_EQ(Separators(records), c.separators) << c.name;
  }
}

// Without word classes nothing keeps two numbers together, so the joint of 9 between them is cut,
// not the joint of 1 as with the table. The 15 morae that remain are short enough to stay whole.
TEST(SplitLongPhrasesTest, WithoutPosTableEveryJointIsAllowed) {
  BuilderContext context(/*withPosTable=*/false);
  WordChain chain;
  AccentPhraseRecords records =
      MakePhrase(&chain, {{kNumber, 8}, {kNumber, 8}, {kNoun, 7, kSeparatorPeriod}}, {9, 1});
  SplitLongPhrases(context.get(), &records);
  EXPECT_EQ(Separators(records),
            (std::vector<uint16_t>{kSeparatorPhrase, kSeparatorNone, kSeparatorPeriod}));
}

TEST(FindSplitPointTest, ScoresOnlyInsideTheGivenRecords) {
  BuilderContext context;
  WordChain chain;
  const AccentPhraseRecords records =
      MakePhrase(&chain, {{kNoun, 8}, {kNoun, 8}, {kNoun, 8}, {kNoun, 8}}, {50, 1, 9});
  // The numbers are the first record, the count of records and their total morae. The result
  // indexes the whole list: starting at record 1, the joint of 50 lies outside and 9 wins, giving
  // 2. One record alone has no joint and gives -1.
  EXPECT_EQ(FindSplitPoint(context.get(), records, 1, 3, 24), 2);
  EXPECT_EQ(FindSplitPoint(context.get(), records, 1, 1, 8), -1);
  EXPECT_EQ(FindSplitPoint(context.get(), records, 0, 4, 32), 0);
}

}  // namespace
}  // namespace yomiran
