/*
 * Tests how lexicon images are mapped and searched, and a few bytes of how they are written.
 * Images are built in memory, some are then damaged at a known offset, and MapLexicon opens them.
 * Lookup runs LookupWords over a system and a user lexicon and reduces the matches to lengths and
 * part-of-speech ids, so that their order can be compared. The damage tests separate faults that
 * stop mapping from those that show up during a lookup.
 */
#include "dictionary/lexicon.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/token_record.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::BuildUserDictionary;
using testing::BuildWordLexicon;
using testing::Token;

// (length, part-of-speech id) of every match at start.
std::vector<std::pair<uint32_t, uint16_t>> Lookup(Lexicon& system, Lexicon& user,
                                                  const std::u16string& text,
                                                  size_t start, bool* whole = nullptr) {
  std::vector<WordMatch> matches;
  // A false result means that the position was abandoned; whole passes it on, since an empty list
  // alone can also mean that nothing matched.
  const bool ok = LookupWords(system, user, text.data(), text.size(), start, &matches);
  if (whole != nullptr) *whole = ok;
  std::vector<std::pair<uint32_t, uint16_t>> out;
  for (const WordMatch& m : matches)
    out.emplace_back(m.length, TokenRecord(m.record).posId());
  return out;
}

TEST(LexiconTest, PrefixesComeShortestFirstWithRecordsInStoredOrder) {
  // The records are given out of key order on purpose. 東 must still come before 東京, while the
  // three records of 東京 keep the order in which they were added: 2, 3, 4. 東京都庁 has four units and
  // cannot match a text of three.
  const std::string image = BuildWordLexicon({
      {u"東京", Token(2, 0)},
      {u"東", Token(1, 0)},
      {u"東京", Token(3, 0)},
      {u"東京", Token(4, 0)},
      {u"東京都庁", Token(5, 0)},
  });
  Lexicon system, user;
  ASSERT_EQ(MapLexicon(ViewOf(image), &system), kLexiconOk);
  using Match = std::pair<uint32_t, uint16_t>;
  EXPECT_EQ(Lookup(system, user, u"東京都", 0),
            (std::vector<Match>{{1, 1}, {2, 2}, {2, 3}, {2, 4}}));
  // From position 1 the text reads 京都, and no key begins with 京.
  EXPECT_TRUE(Lookup(system, user, u"東京都", 1).empty());
}

TEST(LexiconTest, RecordsStopAtTheLastRecordFlag) {
  std::string image = BuildWordLexicon({
      {u"甲", Token(1, 0)},
      {u"甲", Token(2, 0)},
      {u"甲", Token(3, 0)},
  });
  Lexicon system, user;
  ASSERT_EQ(MapLexicon(ViewOf(image), &system), kLexiconOk);
  // Bytes that look like a fourth record follow the flagged third one.
  using Match = std::pair<uint32_t, uint16_t>;
  EXPECT_EQ(Lookup(system, user, u"甲", 0),
            (std::vector<Match>{{1, 1}, {1, 2}, {1, 3}}));
}

TEST(LexiconTest, UserKeysFollowAllSystemKeys) {
  const std::string systemImage = BuildWordLexicon({
      {u"東", Token(1, 0)},
      {u"東京", Token(2, 0)},
  });
  const std::string userImage = BuildUserDictionary({
      {u"東京", Token(3, 0)},
      {u"東", Token(4, 0)},
  });
  Lexicon system, user, noUser;
  ASSERT_EQ(MapLexicon(ViewOf(systemImage), &system), kLexiconOk);
  ASSERT_EQ(MapLexicon(ViewOf(userImage), &user), kLexiconOk);
  using Match = std::pair<uint32_t, uint16_t>;
  // Lengths run 1, 2, 1, 2: the order by length starts afresh for the user lexicon and is not
  // merged across the two. Ids 4 and 3 show that user keys are ordered by length too, not as they
  // were added.
  EXPECT_EQ(Lookup(system, user, u"東京都", 0),
            (std::vector<Match>{{1, 1}, {2, 2}, {1, 4}, {2, 3}}));
  EXPECT_EQ(Lookup(system, noUser, u"東京都", 0),
            (std::vector<Match>{{1, 1}, {2, 2}}));
  // A key longer than the rest of the text is never reported.
  EXPECT_EQ(Lookup(system, user, u"東", 0), (std::vector<Match>{{1, 1}, {1, 4}}));
}

// Sets the flag byte of the first record of the only key.
std::string WithFirstFlag(std::string image, uint8_t flag) {
  // Eight bytes of frame signature and size precede the first record, whose flag is its byte 4.
  const size_t at = image.rfind("TOK1") + 8;
  image[at + 4] = static_cast<char>(flag);
  return image;
}

TEST(LexiconTest, AKeyWithoutTheTagAbandonsThePosition) {
  const std::string systemImage = BuildWordLexicon({{u"東", Token(1, 0)}});
  for (uint8_t flag : {0x60, 0x00, 0x68}) {
    const std::string userImage = WithFirstFlag(BuildUserDictionary({{u"東京", Token(2, 0)}}), flag);
    Lexicon system, user;
    ASSERT_EQ(MapLexicon(ViewOf(systemImage), &system), kLexiconOk);
    ASSERT_EQ(MapLexicon(ViewOf(userImage), &user), kLexiconOk);
    bool whole = true;
    // The system word 東 matches here as well, but it is dropped too: one bad key in the user
    // lexicon empties the whole position.
    EXPECT_TRUE(Lookup(system, user, u"東京", 0, &whole).empty()) << int(flag);
    EXPECT_FALSE(whole);
    // Where the bad key does not match, the system word is found.
    EXPECT_EQ(Lookup(system, user, u"東", 0, &whole).size(), 1u);
    EXPECT_TRUE(whole);
  }
}

TEST(LexiconTest, DamagedPartsGiveTheirCodes) {
  const std::string valid = BuildWordLexicon({{u"東", Token(1, 0)}, {u"西", Token(2, 0)}});
  const size_t map = valid.find("MAP1");
  const size_t tok = valid.find("TOK1");
  struct Case {
    const char* name;
    std::string image;
    int code;
  };
  std::string shortMap = valid;
  // The frame size is lowered to 4 and the second offset cut out, so the frames behind it still
  // line up and the key map's length is the sole fault.
  shortMap[map + 4] = 4;  // one offset for two keys
  shortMap.erase(map + 8 + 4, 4);
  std::string longTrie = valid;
  longTrie[valid.find("TRI1") + 8] = static_cast<char>(0xF0);  // S beyond its frame
  // Each image breaks off or lies at one part, and the code names that part. A user dictionary cut
  // to 20 bytes, for instance, ends inside a header frame of 8 + 80 bytes.
  const Case cases[] = {
      {"empty", "", kLexiconNoHeader},
      {"header frame past the end",
       BuildUserDictionary({{u"東", Token(1, 0)}}).substr(0, 20), kLexiconNoHeader},
      {"no TRI1", valid.substr(0, valid.find("TRI1")), kLexiconNoTrie},
      {"trie size beyond its frame", longTrie, kLexiconBadTrie},
      {"key map short of the trie's keys", shortMap, kLexiconNoKeyMap},
      {"no TOK1", valid.substr(0, tok), kLexiconNoTokens},
      {"TOK1 past the end", valid.substr(0, valid.size() - 1), kLexiconNoTokens},
  };
  for (const Case& c : cases) {
    Lexicon lexicon;
    EXPECT_EQ(MapLexicon(ViewOf(c.image), &lexicon), c.code) << c.name;
  }
}

TEST(LexiconTest, OffsetsAndRecordsOutsideTheTokenAreaAreNotRead) {
  std::string image = BuildWordLexicon({{u"東", Token(1, 0, {10, 11, 12})}});
  const size_t map = image.find("MAP1");
  std::string farOffset = image;
  // This is the highest byte of the first key's offset, which now points far past the small token
  // area. Mapping does not notice it; the lookup does, and abandons the position.
  farOffset[map + 8 + 3] = 0x7F;
  Lexicon system, user;
  ASSERT_EQ(MapLexicon(ViewOf(farOffset), &system), kLexiconOk);
  bool whole = true;
  EXPECT_TRUE(Lookup(system, user, u"東", 0, &whole).empty());
  EXPECT_FALSE(whole);

  // A record whose mora count runs past the token area ends the list.
  std::string longRecord = image;
  // Byte 5 of the record holds the mora count. It now claims 31 moras where three are stored.
  // Unlike a bad offset, this ends the key's records without abandoning the position, so whole is
  // true.
  longRecord[image.find("TOK1") + 8 + 5] = 31;
  Lexicon other;
  ASSERT_EQ(MapLexicon(ViewOf(longRecord), &other), kLexiconOk);
  EXPECT_TRUE(Lookup(other, user, u"東", 0, &whole).empty());
  EXPECT_TRUE(whole);
}

TEST(LexiconTest, LongestPrefixValueTakesTheLongestKeyWithinTheSpan) {
  // The lengths given count the literal's closing zero byte, so it is stored as the end of each
  // value. The count that comes back leaves it out: two codes for あい.
  std::vector<LexiconEntry> entries = {
      {u"あ", std::string("\x0A", 2)},
      {u"あい", std::string("\x0A\x0B", 3)},
      {u"あいう", std::string("\x0A\x0B\x0C", 4)},
  };
  std::string image;
  ASSERT_TRUE(WriteLexiconImage(entries, "", LexiconValueKind::kPlain, &image));
  Lexicon lexicon;
  ASSERT_EQ(MapLexicon(ViewOf(image), &lexicon), kLexiconOk);
  const std::u16string text = u"あいうえ";
  const uint8_t* codes = nullptr;
  size_t count = 0, length = 0;
  // The numbers are the start and the end of the span. With the end at 2, あいう does not fit and あい
  // wins; with the end at 4, あいう is found; from 1, no key begins with い.
  ASSERT_TRUE(LongestPrefixValue(lexicon, text.data(), 0, 2, &codes, &count, &length));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(codes), count), "\x0A\x0B");
  EXPECT_EQ(length, 2u);
  ASSERT_TRUE(LongestPrefixValue(lexicon, text.data(), 0, 4, &codes, &count, &length));
  EXPECT_EQ(length, 3u);
  EXPECT_FALSE(LongestPrefixValue(lexicon, text.data(), 1, 4, &codes, &count, &length));
}

TEST(LexiconImageWriterTest, UserRecordsCarryTheCompilerBytes) {
  TokenFields token = Token(0x1234, 0, {83, 17});
  token.accent = 1;
  token.countByteUnusedBits = 0x80;
  token.accentByteUnusedBits = 0x80;
  const std::string image = BuildUserDictionary({{u"客", token}});
  const size_t tok = image.find("TOK1");
  EXPECT_EQ(image.substr(0, 8 + 34), std::string("HDR1\x50\0\0\0", 8) +
                                         "YMRAN Ver.3 user dic. KOGANE Corp.");
  // The id 0x1234 is stored low byte first with bit 15 set, giving 34 92. Byte 4 is the flag 0x40.
  // The count 2 and the accent 1 are joined with their unused bit 0x80 to 82 and 81, and the moras
  // 83 and 17 follow as 53 and 11.
  EXPECT_EQ(image.substr(tok + 8, 9), std::string("\x34\x92\0\0\x40\x82\x81\x53\x11", 9));
}

}  // namespace
}  // namespace yomiran
