/*
 * Checks the user dictionary image built from a list of words, from the bytes of a single record
 * up to a lookup beside a system dictionary. Most tests build an image, map it as a lexicon and
 * follow a key's id through the key map to an offset in the token area, where the key's records
 * lie one after another. Others walk the raw frames or pass readings that must be refused.
 */
#include "userdic/core/user_dictionary_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/byte_view.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/token_record.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using Bytes = std::vector<uint8_t>;

// A compiled image, mapped.
class CompiledDictionary {
 public:
  // The image is a member because the lexicon is mapped from a view of its bytes, which must
  // outlive it. EXPECT is used since the ASSERT macros return from the function and cannot stand
  // in a constructor.
  explicit CompiledDictionary(const std::vector<WordEntry>& entries) {
    EXPECT_EQ(BuildUserDictionaryImage(entries, &image_), GOIROKU_OK);
    EXPECT_EQ(MapLexicon(ViewOf(image_), &lexicon_), kLexiconOk);
  }

  const std::string& image() const { return image_; }
  Lexicon& lexicon() { return lexicon_; }
  Bytes tokens() const {
    return Bytes(lexicon_.tokenArea, lexicon_.tokenArea + lexicon_.tokenAreaSize);
  }
  // The key map holds one 32-bit offset per key id, counted from the start of the token area.
  uint32_t Offset(size_t id) const { return ReadU32(lexicon_.keyMap + 4 * id); }

 private:
  std::string image_;
  Lexicon lexicon_;
};

// The first two bytes are 0x8123, low byte first: id 0x0123 with the top bit marking the last
// record of the key. 0x82 carries the two morae and 0x81 the accent 1; 0x53 and 0x11 are the codes
// 83 and 17 of キャ and ク.
TEST(UserDictionaryCompilerTest, EncodesTheRecordOfAnEntry) {
  CompiledDictionary dic({{u"客", u"キャ'ク", 0x0123}});
  EXPECT_EQ(dic.lexicon().keyCount, 1u);
  EXPECT_EQ(dic.Offset(0), 0u);
  // Nine bytes, padded to twelve.
  EXPECT_EQ(dic.tokens(),
            (Bytes{0x23, 0x81, 0x00, 0x00, 0x40, 0x82, 0x81, 0x53, 0x11, 0, 0, 0}));

  CompiledDictionary unaccented({{u"客", u"キャク", 5}});
  EXPECT_EQ(unaccented.tokens()[6], 0x80);
}

// The first and last entries are equal in all fields, yet both must come out: duplicates are kept.
TEST(UserDictionaryCompilerTest, EntriesOfOneSurfaceShareAKeyInListOrder) {
  CompiledDictionary dic({
      {u"橋", u"ハシ", 1},
      {u"箸", u"ハ'シ", 2},
      {u"橋", u"キョー", 3},
      {u"橋", u"ハシ", 1},
  });
  ASSERT_EQ(dic.lexicon().keyCount, 2u);
  marisa::Agent agent;
  const std::u16string key = u"橋";
  // The trie's keys are the raw bytes of the UTF-16 text, so the length is two per unit.
  agent.set_query(reinterpret_cast<const char*>(key.data()), 2 * key.size());
  ASSERT_TRUE(dic.lexicon().trie.lookup(agent));
  const Bytes tokens = dic.tokens();
  size_t offset = dic.Offset(agent.key().id());
  std::vector<std::pair<uint16_t, bool>> records;  // (part-of-speech id, last)
  // Only the last-record flag ends the walk. Records differ in length, so the next one is found
  // from the size of the current one.
  for (;;) {
    const TokenRecord record(tokens.data() + offset);
    records.emplace_back(record.posId(), record.isLast());
    if (record.isLast()) break;
    offset += TokenRecordSize(tokens.data() + offset, tokens.size() - offset);
  }
  EXPECT_EQ(records, (std::vector<std::pair<uint16_t, bool>>{
                         {1, false}, {3, false}, {1, true}}));
}

TEST(UserDictionaryCompilerTest, WritesFourFramesWithPaddedLengths) {
  for (const std::vector<WordEntry>& entries :
       {std::vector<WordEntry>{}, std::vector<WordEntry>{{u"客", u"キャク", 1}},
        std::vector<WordEntry>{{u"東京", u"トーキョー", 1}, {u"箸", u"ハシ", 2}}}) {
    std::string image;
    ASSERT_EQ(BuildUserDictionaryImage(entries, &image), GOIROKU_OK);
    ByteView rest = ViewOf(image);
    Frame frame;
    for (const char* magic : {"HDR1", "TRI1", "MAP1", "TOK1"}) {
      ASSERT_TRUE(ReadFrame(rest, &frame)) << magic;
      EXPECT_TRUE(frame.Is(magic)) << magic;
      EXPECT_EQ(frame.body.size % 4, 0u) << magic;
      if (frame.Is("HDR1")) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.body.data),
                              frame.body.size),
                  UserDictionaryHeader());
      }
      rest = frame.rest;
    }
    EXPECT_EQ(rest.size, 0u);
    // A record here is 7 bytes plus one per mora. One word of two morae gives 9, padded to 12; two
    // words of four and two morae give 11 + 9 = 20. Padding applies to the area as a whole, since
    // records padded singly would take 24.
    EXPECT_EQ(frame.body.size, entries.empty() ? 0u : (entries.size() == 1 ? 12u : 20u));
  }
}

// 32 morae are one over the limit. The image keeps its old value through both failures, so a
// caller never gets half a dictionary.
TEST(UserDictionaryCompilerTest, RefusesAReadingTheCheckWouldRefuse) {
  std::string image = "untouched";
  EXPECT_EQ(BuildUserDictionaryImage({{u"客", u"ｷｬｸ", 1}}, &image),
            GOIROKU_ERR_READING_CHARACTER);
  EXPECT_EQ(BuildUserDictionaryImage({{u"客", std::u16string(32, u'ア'), 1}}, &image),
            GOIROKU_ERR_READING_TOO_LONG);
  EXPECT_EQ(image, "untouched");
}

TEST(UserDictionaryCompilerTest, WordsAppearInLookupsBesideTheSystemWords) {
  const std::string system = testing::BuildWordLexicon({{u"東", testing::Token(3, 0)}});
  CompiledDictionary user({{u"東京", u"トーキョー", 5}, {u"東", u"ヒガシ", 6}});
  Lexicon systemLexicon;
  ASSERT_EQ(MapLexicon(ViewOf(system), &systemLexicon), kLexiconOk);
  std::vector<WordMatch> matches;
  const std::u16string text = u"東京都";
  ASSERT_TRUE(LookupWords(systemLexicon, user.lexicon(), text.data(), text.size(), 0,
                          &matches));
  std::vector<std::pair<uint32_t, uint16_t>> found;
  for (const WordMatch& m : matches) found.emplace_back(m.length, TokenRecord(m.record).posId());
  // Shorter matches come first, and at equal length the system word precedes the user's. 都 starts
  // no match, as the lookup is made at position 0 only.
  EXPECT_EQ(found, (std::vector<std::pair<uint32_t, uint16_t>>{{1, 3}, {1, 6}, {2, 5}}));
  const TokenRecord tokyo(matches[2].record);
  EXPECT_EQ(Bytes(tokyo.moraCodes(), tokyo.moraCodes() + tokyo.moraCount()),
            (Bytes{27, 152, 86, 152}));
}

}  // namespace
}  // namespace yomiran
