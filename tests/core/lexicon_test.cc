#include "converter/core/lexicon.h"

#include <gtest/gtest.h>

#include "converter/core/token_record.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::BuildUserDictionary;
using testing::BuildWordLexicon;
using testing::Token;

ByteView View(const std::string& image) {
  return ByteView{reinterpret_cast<const uint8_t*>(image.data()), image.size()};
}

// (length, part-of-speech id) of every match at start.
std::vector<std::pair<uint32_t, uint16_t>> Lookup(Lexicon& system, Lexicon& user,
                                                  const std::u16string& text,
                                                  size_t start, bool* whole = nullptr) {
  std::vector<WordMatch> matches;
  const bool ok = LookupWords(system, user, text.data(), text.size(), start, &matches);
  if (whole != nullptr) *whole = ok;
  std::vector<std::pair<uint32_t, uint16_t>> out;
  for (const WordMatch& m : matches)
    out.emplace_back(m.length, TokenRecord(m.record).posId());
  return out;
}

TEST(LexiconTest, PrefixesComeShortestFirstWithRecordsInStoredOrder) {
  const std::string image = BuildWordLexicon({
      {u"東京", Token(2, 0)},
      {u"東", Token(1, 0)},
      {u"東京", Token(3, 0)},
      {u"東京", Token(4, 0)},
      {u"東京都庁", Token(5, 0)},
  });
  Lexicon system, user;
  ASSERT_EQ(MapLexicon(View(image), &system), kLexiconOk);
  using Match = std::pair<uint32_t, uint16_t>;
  EXPECT_EQ(Lookup(system, user, u"東京都", 0),
            (std::vector<Match>{{1, 1}, {2, 2}, {2, 3}, {2, 4}}));
  EXPECT_TRUE(Lookup(system, user, u"東京都", 1).empty());
}

}  // namespace
}  // namespace yomiran
