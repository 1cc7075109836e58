/*
 * Runs the analyzer on small dictionaries built in each test and checks the lattice it makes:
 * which candidates arise and in what order, how ties are settled, and what the best path costs.
 * Load builds the images and attaches them to the engine; Segment and LastNode then analyse a text
 * and follow the links of the chosen path. Some tests call CollectCandidates, ConnectNodes and
 * EndList directly to look at single steps. The last test compares the search with a plain
 * enumeration of all segmentations on random dictionaries.
 */
#include "converter/analysis/analyzer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/analysis/char_category.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/token_record.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::BuildUserDictionary;
using testing::TestDictionary;
using testing::Token;

uint16_t PosId(const LatticeNode* node) { return TokenRecord(node->token).posId(); }

// "surface:id" of a node of text.
std::string Word(const std::u16string& text, const LatticeNode* node) {
  return Utf8(text.substr(node->start, node->length)) + ':' +
         std::to_string(PosId(node));
}

// Nodes of a list as "start:length:id", front to back along the given link.
std::string Nodes(const LatticeNode* list, LatticeNode* LatticeNode::*link) {
  // The link is a pointer to member, so one function can walk both lists a node belongs to:
  // beginNext joins candidates of one start, endNext those of one end.
  std::string out;
  for (const LatticeNode* n = list; n != nullptr; n = n->*link) {
    if (!out.empty()) out += ' ';
    out += std::to_string(n->start) + ':' + std::to_string(n->length) + ':' +
           std::to_string(PosId(n));
  }
  return out;
}

class AnalyzerTest : public ::testing::Test {
 protected:
  // Creates the instance's analysis state from dictionary and, when given,
  // a user dictionary image.
  void Load(const TestDictionary& dictionary, const std::string& user = "") {
    // The engine is given views of these strings, so they are kept in members that last beyond
    // this call. A failed ASSERT here leaves only Load, not the test that called it.
    system_ = dictionary.Build();
    user_ = user;
    ASSERT_EQ(AttachImages(&engine_, ViewOf(system_),
                           user_.empty() ? ByteView{} : ViewOf(user_)),
              0);
  }

  Analyzer& analyzer() { return engine_.analyzer; }

  // The best path between the two boundary nodes as "surface:id" words;
  // "no path" when the analysis fails.
  std::string Segment(const std::u16string& text) {
    // The path runs from one boundary node to another, and the loop stops at the node without a
    // next, so neither boundary is printed. An empty result therefore means a path with no words,
    // which differs from "no path".
    const LatticeNode* node = analyzer().Analyze(text.data(), text.size());
    if (node == nullptr) return "no path";
    ExpectBoundary(node);
    std::string out;
    for (node = node->next; node->next != nullptr; node = node->next) {
      if (!out.empty()) out += ' ';
      out += Word(text, node);
    }
    ExpectBoundary(node);
    return out;
  }

  // The sentence-end node of the last Segment.
  const LatticeNode* LastNode(const std::u16string& text) {
    // The text is analysed anew here, so the result does not depend on an earlier Segment. It is
    // null when the analysis fails.
    const LatticeNode* node = analyzer().Analyze(text.data(), text.size());
    while (node != nullptr && node->next != nullptr) node = node->next;
    return node;
  }

  // The sentence-end node also has start 0 and length 0, so its start does not tell where the text
  // ends.
  static void ExpectBoundary(const LatticeNode* node) {
    EXPECT_EQ(node->token, kBoundaryToken);
    EXPECT_TRUE(TokenRecord(node->token).isBoundary());
    EXPECT_EQ(node->start, 0u);
    EXPECT_EQ(node->length, 0u);
  }

  ConversionEngine engine_;

 private:
  std::string system_;
  std::string user_;
};

TEST_F(AnalyzerTest, CandidatesComeUnknownThenUserThenSystemLastFoundFirst) {
  TestDictionary dictionary;
  dictionary.Word(u"あ", Token(1, 0))
      .Word(u"あい", Token(2, 0))
      .Word(u"あい", Token(3, 0))
      .Unknown(kHiraganaCategory, Token(6, 0))
      .Unknown(kHiraganaCategory, Token(7, 0));
  Load(dictionary, BuildUserDictionary({{u"あ", Token(4, 0)}}));
  const std::u16string text = u"あいう";

  CategoryRuns runs(text.data(), text.size());
  // The list is the reverse of the order of creation: system words from short to long, then the
  // user word, then the unknown words with lengths 3, 1 and 2.
  EXPECT_EQ(Nodes(analyzer().CollectCandidates(&runs, 0), &LatticeNode::beginNext),
            "0:2:7 0:2:6 0:1:7 0:1:6 0:3:7 0:3:6 0:1:4 0:2:3 0:2:2 0:1:1");

  // Ending at one position: the latest start first, then creation order.
  ASSERT_NE(analyzer().Analyze(text.data(), text.size()), nullptr);
  // In the end list it is the other way round within one start: system id 2 comes before 3, and
  // both before the unknown words. Ties between equal costs depend on this order.
  EXPECT_EQ(Nodes(analyzer().EndList(2), &LatticeNode::endNext),
            "1:1:6 1:1:7 0:2:2 0:2:3 0:2:6 0:2:7");
}

// A word is not made where an earlier candidate of its span has its
// part-of-speech id and a cost no higher: among the system words of one
// span, and for user words against the system words of any length.
TEST_F(AnalyzerTest, CoveredCandidatesAreNotMade) {
  TestDictionary dictionary;
  dictionary.Word(u"あ", Token(1, 0))
      .Word(u"あ", Token(1, 3))
      .Word(u"あい", Token(2, 0))
      .Word(u"あい", Token(2, -1));  // cheaper: made as well
  Load(dictionary, BuildUserDictionary({{u"あ", Token(1, 5)},
                                        {u"あ", Token(3, 0)},
                                        {u"あい", Token(2, 0)},
                                        {u"あいう", Token(1, 0)}}));
  const std::u16string text = u"あいう";
  CategoryRuns runs(text.data(), text.size());
  // The system あ with cost 3 and the user あ with cost 5 are covered by id 1 at cost 0, and the
  // user あい by id 2. User あ with id 3 is kept for its new id, and あいう with id 1 because no system
  // word has its span.
  EXPECT_EQ(Nodes(analyzer().CollectCandidates(&runs, 0), &LatticeNode::beginNext),
            "0:3:1 0:1:3 0:2:2 0:2:2 0:1:1");
}

// Both segmentations cost 0. う starts later than いう, so it comes first among the words ending at
// 3, and a later word of equal cost does not replace it. With one more for あい the totals are 1 and
// 0, and the other path wins.
TEST_F(AnalyzerTest, EqualCostsKeepTheShorterWordBeforeTheJoin) {
  TestDictionary dictionary;
  dictionary.Word(u"あ", Token(1, 0))
      .Word(u"いう", Token(2, 0))
      .Word(u"あい", Token(3, 0))
      .Word(u"う", Token(4, 0));
  Load(dictionary);
  EXPECT_EQ(Segment(u"あいう"), "あい:3 う:4");

  dictionary.Cost(0, 3, 1);  // one more for あい after the sentence start
  Load(dictionary);
  EXPECT_EQ(Segment(u"あいう"), "あ:1 いう:2");
}

// All four candidates cost the same, so the first one created wins. When id 1 costs one more, the
// next in line is the second system token, ahead of the user word and the unknown word.
TEST_F(AnalyzerTest, EqualCostsKeepTheFirstSystemTokenOfASpan) {
  TestDictionary dictionary;
  dictionary.Word(u"あ", Token(1, 0))
      .Word(u"あ", Token(2, 0))
      .Unknown(kHiraganaCategory, Token(5, 0));
  Load(dictionary, BuildUserDictionary({{u"あ", Token(3, 0)}}));
  EXPECT_EQ(Segment(u"あ"), "あ:1");

  dictionary.Cost(0, 1, 1);
  Load(dictionary, BuildUserDictionary({{u"あ", Token(3, 0)}}));
  EXPECT_EQ(Segment(u"あ"), "あ:2");
}

// The boundaries connect as id 0. The word costs 10 + 100 = 110 at its own node, and the sentence
// end adds 20 for 130. The cost of 7 from 0 to 0 counts only when no word lies between, as with
// the empty text.
TEST_F(AnalyzerTest, PathCostsAddWordCostsAndConnectionCosts) {
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(2, 100))
      .Cost(0, 0, 7)
      .Cost(0, 2, 10)   // sentence start, then id 2
      .Cost(2, 0, 20)   // id 2, then sentence end
      .Cost(2, 2, -5);
  Load(dictionary);

  const std::u16string text = u"東京";
  const LatticeNode* first = analyzer().Analyze(text.data(), text.size());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->prev, nullptr);
  EXPECT_EQ(first->pathCost, 0);
  const LatticeNode* word = first->next;
  EXPECT_EQ(Word(text, word), "東京:2");
  EXPECT_EQ(word->prev, first);
  EXPECT_EQ(word->pathCost, 110);
  const LatticeNode* last = word->next;
  EXPECT_EQ(last->prev, word);
  EXPECT_EQ(last->next, nullptr);
  EXPECT_EQ(last->pathCost, 130);

  // An empty text: the sentence end follows the sentence start directly.
  EXPECT_EQ(Segment(u""), "");
  EXPECT_EQ(LastNode(u"")->pathCost, 7);
}

TEST_F(AnalyzerTest, PathEndsBeforeAStretchThatNothingCovers) {
  TestDictionary dictionary;
  dictionary.Word(u"東", Token(1, 0))
      .Word(u"京", Token(2, 0))
      .Unknown(kKanjiCategory, Token(5, 1000));
  Load(dictionary);
  EXPECT_EQ(Segment(u"東\u3100京"), "東:1");
  EXPECT_EQ(Segment(u"\u3100東"), "");

  dictionary.Word(u"東\u3100京", Token(3, 0));  // a longer word spans it
  Load(dictionary);
  EXPECT_EQ(Segment(u"東\u3100京"), "東\u3100京:3");
}

// Single letters are the cheapest words here, but a run of Latin letters is
// one word: no letter is split off its start or its end.
TEST_F(AnalyzerTest, ARunOfLatinLettersStaysOneWord) {
  TestDictionary dictionary;
  dictionary.Word(u"Ｈ", Token(1, -500))
      .Word(u"Ｓ", Token(1, -500))
      .Word(u"ＡＴＭ", Token(2, 0))
      .Word(u"で", Token(3, 0))
      .Unknown(kLetterCategory, Token(4, 100));
  Load(dictionary);
  // ＡＴＭ is used when it fills the whole run, where it is cheaper than the unknown word at 100. In
  // ＡＴＭＳ the run goes on after it, so only the unknown word fits. In ＨでＳ each letter is a run of
  // its own, and the dictionary words are allowed.
  const struct {
    std::u16string text;
    std::string words;
  } cases[] = {
      {u"ＨＴＴＰＳで", "ＨＴＴＰＳ:4 で:3"},
      {u"ＡＴＭＳ", "ＡＴＭＳ:4"},
      {u"ＡＴＭで", "ＡＴＭ:2 で:3"},
      {u"ＨでＳ", "Ｈ:1 で:3 Ｓ:1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Segment(c.text), c.words) << Utf8(c.text);
}

TEST_F(AnalyzerTest, AbandonedLookupLeavesThePositionWithoutCandidates) {
  TestDictionary dictionary;
  dictionary.Unknown(kKanjiCategory, Token(5, 0));
  Load(dictionary);
  EXPECT_EQ(Segment(u"東"), "東:5");

  // A user key whose first record lacks the lexicon tag.
  std::string record = EncodeTokenRecord(Token(4, 0));
  // The image is written directly here so that it can carry this altered record. The lookup that
  // meets it gives up the whole position: even the unknown word found a moment ago is gone, and
  // the path is empty.
  record[4] = static_cast<char>(kBoundaryTokenFlag);
  std::string user;
  ASSERT_TRUE(WriteLexiconImage({{u"東", record}}, UserDictionaryHeader(),
                                LexiconValueKind::kTokenRecords, &user));
  Load(dictionary, user);
  EXPECT_EQ(Segment(u"東"), "");
  CategoryRuns runs(u"東", 1);
  EXPECT_EQ(analyzer().CollectCandidates(&runs, 0), nullptr);
}

TEST_F(AnalyzerTest, IdsBeyondTheMatrixCostTheMostAConnectionCan) {
  TestDictionary dictionary;
  dictionary.Word(u"東", Token(20, 5));  // the matrix has ids 0-7
  Load(dictionary);
  const std::u16string text = u"東";
  EXPECT_EQ(Segment(text), "東:20");
  // Neither connection of id 20 is in the matrix, so each costs kOutsideMatrixCost: once before
  // the word, whose own cost is 5, and once more before the sentence end.
  EXPECT_EQ(LastNode(text)->prev->pathCost, kOutsideMatrixCost + 5);
  EXPECT_EQ(LastNode(text)->pathCost, 2 * kOutsideMatrixCost + 5);
}

TEST_F(AnalyzerTest, PathCostsBeyondThe32BitRangeStillConvert) {
  TestDictionary dictionary;
  dictionary.Word(u"あ", Token(1, INT16_MAX))
      .Cost(0, 1, INT16_MAX)
      .Cost(1, 1, INT16_MAX)
      .Cost(1, 0, INT16_MAX);
  Load(dictionary);
  const size_t count = 40000;
  const std::u16string text(count, u'あ');
  const LatticeNode* node = analyzer().Analyze(text.data(), text.size());
  ASSERT_NE(node, nullptr);
  size_t words = 0;
  for (node = node->next; node->next != nullptr; node = node->next) ++words;
  EXPECT_EQ(words, count);
  // 40000 words and 40001 connections at 32767 each make 80001 * 32767 = 2621392767, more than the
  // 2147483647 that 32 bits can hold.
  EXPECT_EQ(node->pathCost, int64_t{INT16_MAX} * (2 * count + 1));
  EXPECT_GT(node->pathCost, INT32_MAX);
}

TEST_F(AnalyzerTest, AStretchNoPathReachesCannotBeConnected) {
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(1, 0)).Unknown(kKanjiCategory, Token(5, 0));
  Load(dictionary);
  const std::u16string text = u"東京";
  ASSERT_EQ(Segment(text), "東京:1");  // unknown words are silent at 東
  // The only word spans 0 to 2, so no node ends at 1. A candidate starting there has nothing on
  // its left to connect to, and ConnectNodes reports this with false; with no candidates there is
  // nothing to connect, and it returns true.
  EXPECT_EQ(analyzer().EndList(1), nullptr);
  CategoryRuns runs(text.data(), text.size());
  LatticeNode* list = analyzer().CollectCandidates(&runs, 1);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(analyzer().ConnectNodes(1, list));
  EXPECT_TRUE(analyzer().ConnectNodes(1, nullptr));
}

TEST_F(AnalyzerTest, EachAnalysisStartsAfresh) {
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(1, 0))
      .Word(u"あ", Token(2, 0))
      .Unknown(kHiraganaCategory, Token(5, 0));
  Load(dictionary);
  const std::u16string many(3000, u'あ');  // more nodes than one pool block
  ASSERT_NE(analyzer().Analyze(many.data(), many.size()), nullptr);
  // The list at the end of the text starts with the sentence-end node, so its prev is the last
  // word, which starts at 2999.
  EXPECT_EQ(analyzer().EndList(many.size())->prev->start, many.size() - 1);
  EXPECT_EQ(Segment(u"東京"), "東京:1");
  // Reset drops the state of the analysis but not the dictionaries: the next Segment works without
  // another Load.
  analyzer().Reset();
  EXPECT_EQ(Segment(u"東京あ"), "東京:1 あ:2");
}

// The analyzer lets the exception through, and Convert turns it into an error code, so its callers
// see no exception.
TEST(AnalyzerFailureTest, TrieFailureEndsTheConversionWithItsCode) {
  ConversionEngine engine;  // no lexicon mapped: the trie refuses to search
  EXPECT_THROW(engine.analyzer.Analyze(u"あ", 1), marisa::Exception);
  std::u16string result;
  EXPECT_EQ(Convert(&engine, u"あ", &result), YOMIRAN_ERR_INTERNAL);
}

// The cheapest segmentation by trying every one: the reference the search
// must agree with, on a lexicon of one- to three-character words.
int64_t CheapestByEnumeration(
    const std::u16string& text, size_t position, uint16_t previous,
    const std::map<std::u16string, std::vector<TokenFields>>& words,
    const std::function<int16_t(uint16_t, uint16_t)>& cost) {
  // previous is the id of the word before position, and 0 at the start. The text must be made of
  // characters that each have a one-character word; then every rest can be completed, and
  // INT64_MAX is never added to.
  if (position == text.size()) return cost(previous, 0);
  int64_t best = INT64_MAX;
  for (size_t length = 1; position + length <= text.size() && length <= 3; ++length) {
    const auto found = words.find(text.substr(position, length));
    if (found == words.end()) continue;
    for (const TokenFields& token : found->second) {
      const int64_t rest =
          CheapestByEnumeration(text, position + length, token.posId, words, cost);
      best = std::min(best, cost(previous, token.posId) + token.wordCost + rest);
    }
  }
  return best;
}

TEST_F(AnalyzerTest, BestPathCostEqualsTheCheapestOfAllSegmentations) {
  // The seed is fixed so that a failing trial can be repeated with the same library; the
  // distributions may give other values in another standard library.
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> costs(-50, 50);
  std::uniform_int_distribution<int> ids(1, 5);
  const std::u16string alphabet = u"あいう";
  for (int trial = 0; trial < 100; ++trial) {
    TestDictionary dictionary;
    dictionary.Ids(6);
    std::vector<int16_t> cells(36);
    for (uint16_t right = 0; right < 6; ++right) {
      for (uint16_t left = 0; left < 6; ++left) {
        // The cells are laid out by right id, then left id. The dictionary and the reference get
        // the same value, so both searches work on equal costs.
        cells[right * 6 + left] = static_cast<int16_t>(costs(random));
        dictionary.Cost(left, right, cells[right * 6 + left]);
      }
    }
    std::map<std::u16string, std::vector<TokenFields>> words;
    for (char16_t a : alphabet) {
      const std::u16string one(1, a);
      // Every letter gets a one-character word, so each text has at least one complete
      // segmentation.
      words[one].push_back(Token(static_cast<uint16_t>(ids(random)),
                                 static_cast<int16_t>(costs(random))));
      for (char16_t b : alphabet) {
        // The array also includes the literal's closing zero, so the two-character word gets two
        // draws and each three-character word one. A draw succeeds one time in three.
        for (char16_t c : u"\0いう") {
          std::u16string longer = one + b;
          if (c != 0) longer += c;
          if (random() % 3 != 0) continue;
          for (int n = 1 + random() % 2; n > 0; --n) {
            words[longer].push_back(Token(static_cast<uint16_t>(ids(random)),
                                          static_cast<int16_t>(costs(random))));
          }
        }
      }
    }
    for (const auto& [surface, tokens] : words) {
      for (const TokenFields& token : tokens) dictionary.Word(surface, token);
    }
    Load(dictionary);

    std::u16string text;
    // One to seven characters keep the enumeration small, as its work multiplies with every
    // position.
    for (int n = 1 + random() % 7; n > 0; --n) text += alphabet[random() % 3];
    const auto cost = [&cells](uint16_t left, uint16_t right) {
      return cells[right * 6 + left];
    };
    const LatticeNode* last = LastNode(text);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pathCost, CheapestByEnumeration(text, 0, 0, words, cost))
        << Utf8(text);

    // The chain's own costs add up to the total.
    int64_t sum = 0;
    // Each node adds its own word cost and the connection from the node before it. The sentence
    // start has no prev and adds nothing, which agrees with its path cost of 0.
    for (const LatticeNode* node = last; node->prev != nullptr; node = node->prev) {
      sum += TokenRecord(node->token).wordCost() +
             cost(PosId(node->prev), PosId(node));
    }
    EXPECT_EQ(sum, last->pathCost) << Utf8(text);
  }
}

}  // namespace
}  // namespace yomiran
