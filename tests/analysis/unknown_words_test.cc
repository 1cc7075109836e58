#include "converter/analysis/unknown_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "converter/analysis/char_category.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/token_record.h"
#include "dictionary/unknown_word_table.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::Token;

constexpr uint16_t kLexiconPos = 99;

// One entry per category, each with its own part-of-speech id, and one entry
// for both kana categories. Greek and Cyrillic have none.
class UnknownWordsTest : public ::testing::Test {
 protected:
  UnknownWordsTest() {
    table_ = EncodeUnknownWordTable({
        {kKanjiCategory, Token(1, 0)},
        {kHiraganaCategory, Token(2, 0)},
        {kKatakanaCategory, Token(3, 0)},
        {kDigitCategory, Token(4, 0)},
        {kSymbolCategory, Token(5, 0)},
        {kSpaceCategory, Token(6, 0)},
        {kLetterCategory, Token(7, 0)},
        {kHiraganaCategory | kKatakanaCategory, Token(9, 0)},
    });
    EXPECT_TRUE(LoadUnknownWordTable(
        ViewOf(table_),
        &table));
  }

  // The candidates at position, front to back, as "length:id", after
  // lexicon words of the given lengths (pushed in that order).
  std::string Candidates(const std::u16string& text, size_t position,
                         const std::vector<uint16_t>& lexiconLengths = {}) {
    LatticeNode* list = nullptr;
    size_t longest = 0;
    for (uint16_t length : lexiconLengths) {
      LatticeNode* node = pool.NewNode();
      node->start = static_cast<uint32_t>(position);
      node->length = length;
      node->token = reinterpret_cast<const uint8_t*>(lexiconToken_.data());
      node->beginNext = list;
      list = node;
      longest = std::max<size_t>(longest, length);
    }
    CategoryRuns runs(text.data(), text.size());
    list = AddUnknownCandidates(table, &pool, &runs, position, list, longest);
    std::string out;
    for (const LatticeNode* n = list; n != nullptr; n = n->beginNext) {
      EXPECT_EQ(n->start, position);
      if (!out.empty()) out += ' ';
      out += std::to_string(n->length) + ':' +
             std::to_string(TokenRecord(n->token).posId());
    }
    return out;
  }

  UnknownWordTable table;
  NodePool pool;

 private:
  std::string table_;
  std::string lexiconToken_ = EncodeTokenRecord(Token(kLexiconPos, 0));
};

TEST_F(UnknownWordsTest, Rules) {
  struct Case {
    std::u16string text;
    size_t position;
    std::vector<uint16_t> lexiconLengths;
    const char* expected;
  };
  const Case cases[] = {
      // Silence: a kanji with a lexicon word of two or more characters, or
      // a space with any lexicon word.
      {u"東京都", 0, {1, 2}, "2:99 1:99"},
      {u"〇一", 0, {2}, "2:99"},
      {u"  ", 0, {1}, "1:99"},
      // A kanji whose lexicon words are single characters still gets the
      // single character and the pair; kanji never run.
      {u"東京都", 0, {1}, "2:1 1:1 1:99"},
      {u"東京都", 2, {}, "1:1"},
      {u"東。", 0, {}, "1:1"},
      // Runs narrow their mask to what all their characters share; kana
      // add the single character and the pair on top of the run, except
      // the span and entries that a run of one or two already covers.
      {u"カーテン。", 0, {}, "2:9 2:3 1:9 1:3 4:9 4:3"},
      {u"ーあア", 0, {}, "1:9 1:3 1:2 2:9 2:2"},
      {u"〇一二", 0, {}, "2:1 1:5 1:1 3:1"},
      {u"あい", 0, {2}, "1:9 1:2 2:9 2:2 2:99"},
      {u"あ。", 0, {}, "1:9 1:2"},
      {u"  a", 0, {}, "2:6"},
      // Other categories make only the run, and a run may be one character.
      {u"１２３", 0, {}, "3:4"},
      {u"１２３", 1, {}, "2:4"},
      {u"１２", 0, {1}, "2:4 1:99"},
      {u"１日", 0, {}, "1:4"},
      {u"ＡＢ。", 0, {}, "2:7"},
      // The last character forms no run and no pair; the last resort gives
      // it single characters when nothing else starts there.
      {u"１", 0, {}, "1:4"},
      {u"あ。", 1, {}, "1:5"},
      {u"あ。", 1, {1}, "1:99"},
      // A character of no category is a symbol to the last resort, so that
      // the path goes on after it; it forms no run.
      {u"\u3100", 0, {}, "1:5"},
      {u"\u3100\u3101", 0, {}, "1:5"},
      {u"\xD83D\xDE00", 0, {}, "1:5"},
      {u"\u3100", 0, {1}, "1:99"},
      // No entry for the category: no candidates.
      {u"αβ", 0, {}, ""},
      {u"α", 0, {1}, "1:99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Candidates(c.text, c.position, c.lexiconLengths), c.expected)
        << Utf8(c.text) << " at " << c.position;
  }
}

TEST_F(UnknownWordsTest, RunIsCutAtTheLongestNodeLength) {
  const std::u16string digits(70000, u'１');
  EXPECT_EQ(Candidates(digits, 0), "65535:4");
  EXPECT_EQ(Candidates(digits, 65535), "4465:4");
}

TEST_F(UnknownWordsTest, EmptyMaskAddsNothing) {
  LatticeNode* head = pool.NewNode();
  EXPECT_EQ(AddUnknownWords(table, &pool, 0, 0, 1, head), head);
  EXPECT_EQ(pool.size(), 1u);
}

// A table of more than 64 entries: the entries that share a bit with the
// mask come in table order across the 64-entry words of the category index.
TEST(UnknownWordTableTest, EntriesOfMaskComeInTableOrderPastSixtyFour) {
  std::vector<UnknownWordEntryFields> entries;
  std::string expected;
  for (uint16_t i = 0; i < 130; ++i) {
    const uint16_t mask = i % 3 == 0 ? kKanjiCategory : i % 3 == 1 ? kDigitCategory : kSymbolCategory;
    entries.push_back({mask, Token(i, 0)});
    // Pushed at the front of the list: the last match comes first.
    if (mask != kDigitCategory) expected = std::to_string(i) + (expected.empty() ? "" : " ") + expected;
  }
  const std::string image = EncodeUnknownWordTable(entries);
  UnknownWordTable table;
  ASSERT_TRUE(LoadUnknownWordTable(
      ViewOf(image), &table));
  NodePool pool;
  std::string ids;
  for (const LatticeNode* n = AddUnknownWords(table, &pool, kKanjiCategory | kSymbolCategory, 0, 1,
                                              nullptr);
       n != nullptr; n = n->beginNext) {
    if (!ids.empty()) ids += ' ';
    ids += std::to_string(TokenRecord(n->token).posId());
  }
  EXPECT_EQ(ids, expected);
}

}  // namespace
}  // namespace yomiran
