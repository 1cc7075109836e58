/*
 * Checks that a user dictionary image is turned back into its list of words, and that damaged
 * images are refused. Sound images come from the compiler or the test builder; damaged ones are
 * made by patching bytes at offsets found by walking the frames. The parsing tests go through one
 * helper that starts with a filled list, so they also show that old entries are dropped on success
 * and on failure. The last test reads through a file.
 */
#include "userdic/core/user_dictionary_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Goiroku.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon.h"
#include "dictionary/lexicon_index_builder.h"
#include "tests/support/test_dictionary.h"
#include "userdic/core/user_dictionary_compiler.h"

namespace yomiran {
namespace {

using testing::BuildUserDictionary;
using testing::TempFolder;
using testing::Token;

using Entry = std::tuple<std::u16string, std::u16string, int32_t>;

std::vector<Entry> Parse(const std::string& image, int* code) {
  // This entry must be gone afterwards. Without it, a parser that appends, or that returns early
  // without clearing the list, would pass unnoticed.
  std::vector<WordEntry> entries = {WordEntry{u"old", u"old", 1}};
  *code = ParseUserDictionary(ViewOf(image), &entries);
  std::vector<Entry> out;
  for (const WordEntry& e : entries) out.emplace_back(e.surface, e.reading, e.pos);
  return out;
}

// Only the surface is compared and the sort is stable, so records of one key keep the order in
// which they were read. Sorting whole entries would put キョー before ハシ under 橋 and hide a wrong
// order.
std::vector<Entry> Sorted(std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return std::get<0>(a) < std::get<0>(b); });
  return entries;
}

std::string Compile(const std::vector<WordEntry>& entries) {
  std::string image;
  EXPECT_EQ(BuildUserDictionaryImage(entries, &image), GOIROKU_OK);
  return image;
}

// A reading is stored as codes and an accent, so its original spelling is lost: はし returns as ハシ,
// and ヲ as オ. Of the two marks in 'ハナ' the last one counts, giving accent 2 and a single mark
// after ナ.
TEST(UserDictionaryReaderTest, SpellsReadingsInKatakanaWithTheAccentMark) {
  int code;
  const std::vector<Entry> entries = Parse(
      Compile({
          {u"橋", u"はし", 1},
          {u"箸", u"ハ\u2019シ", 2},
          {u"客", u"キャ'ク", 3},
          {u"青", u"アヲ\uFF0D", 4},
          {u"鼻", u"'ハナ'", 5},
          {u"橋", u"キョー", 6},
      }),
      &code);
  ASSERT_EQ(code, GOIROKU_OK);
  // Keys come in the trie's order; the records of one key in list order.
  EXPECT_EQ(Sorted(entries), (std::vector<Entry>{
                                 {u"客", u"キャ'ク", 3},
                                 {u"橋", u"ハシ", 1},
                                 {u"橋", u"キョー", 6},
                                 {u"箸", u"ハ'シ", 2},
                                 {u"青", u"アオー", 4},
                                 {u"鼻", u"ハナ'", 5},
                             }));
}

TEST(UserDictionaryReaderTest, ReadsRecordsOfEveryShape) {
  // 0x7FFF is the largest id that fits in 15 bits. With accent 2 the mark follows the second code,
  // and code 1 then adds a mark of its own, which is why two stand side by side in the expected
  // text.
  TokenFields extended = Token(0x7FFF, -5, {15, 200, 1, 0}, 2);
  // The optional bytes lengthen the record. The second record of the key is found only if the
  // reader counts them when it steps on.
  extended.hasModeBytes = true;
  extended.modeBytes = {9, 9, 9};
  extended.ruleBytes = {0xE1, 0x22};
  int code;
  const std::vector<Entry> entries =
      Parse(BuildUserDictionary({{u"字", extended}, {u"字", Token(7, 0, {10}, 5)}}), &code);
  ASSERT_EQ(code, GOIROKU_OK);
  // Codes the table lacks are spelt ア, code 1 as the mark; an accent beyond
  // the morae gives no mark.
  EXPECT_EQ(entries, (std::vector<Entry>{{u"字", u"カア''ア", 0x7FFF}, {u"字", u"ア", 7}}));
}

TEST(UserDictionaryReaderTest, ReadsTheKeysOfADictionaryThatCarriesAnIndex) {
  // The writer never puts an index into a user dictionary, but a file may
  // carry one: listing the words walks the trie all the same.
  const std::string plain = Compile({{u"橋", u"はし", 1}, {u"箸", u"ハシ", 2}});
  std::string indexed = plain;
  std::string error;
  ASSERT_TRUE(AddLexiconIndex(&indexed, &error)) << error;
  int plainCode, indexedCode;
  const std::vector<Entry> expected = Parse(plain, &plainCode);
  // The order is compared too, as both images must list their keys alike.
  EXPECT_EQ(Parse(indexed, &indexedCode), expected);
  EXPECT_EQ(indexedCode, GOIROKU_OK);
  // Two failed parses would also give equal lists, both empty; the size rules that out.
  EXPECT_EQ(expected.size(), 2u);
}

TEST(UserDictionaryReaderTest, DictionaryWithoutWordsGivesNoEntries) {
  int code;
  EXPECT_TRUE(Parse(Compile({}), &code).empty());
  // The code is what tells an empty dictionary from a broken one, since both give an empty list.
  EXPECT_EQ(code, GOIROKU_OK);
}

// Byte offsets of the frames of an image.
struct Layout {
  size_t map;  // start of the MAP1 body
  size_t tok;  // start of the TOK1 body
};

// Expects an image with four sound frames in the order HDR1, TRI1, MAP1, TOK1, as the reads are
// not checked. A body starts 8 bytes after its frame, so body - 8 is the magic and body - 4 the
// length.
Layout LayoutOf(const std::string& image) {
  Frame frame;
  ByteView rest = ViewOf(image);
  size_t bodies[4];
  for (size_t& body : bodies) {
    ReadFrame(rest, &frame);
    body = static_cast<size_t>(frame.body.data - ViewOf(image).data);
    rest = frame.rest;
  }
  return Layout{bodies[2], bodies[3]};
}

// Writes the low byte first and overwrites in place; the four bytes must already exist.
void PutU32(std::string* image, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*image)[at + i] = static_cast<char>(value >> (8 * i));
}

struct BrokenCase {
  const char* name;
  std::string image;
};

class BrokenDictionaryTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDictionaryTest, IsRefusedAsBroken) {
  int code;
  EXPECT_TRUE(Parse(GetParam().image, &code).empty());
  EXPECT_EQ(code, GOIROKU_ERR_USER_DIC_BROKEN);
}

// One key with one record, and two keys with one and three records.
const std::string kOneWord = Compile({{u"客", u"キャク", 1}});
const std::string kTwoWords = Compile({
    {u"東", u"ア", 1}, {u"西", u"ア", 2}, {u"西", u"イ", 3}, {u"西", u"ウ", 4}});

// The image is taken by value, so the shared constants stay intact for the other cases.
std::string Patched(std::string image, size_t at, char byte) {
  image[at] = byte;
  return image;
}

std::string WithOffset(std::string image, size_t id, uint32_t offset) {
  PutU32(&image, LayoutOf(image).map + 4 * id, offset);
  return image;
}

// Both keys of kTwoWords lead to the three records of 西.
std::string SharedRecords() {
  const std::string image = kTwoWords;
  Lexicon lexicon;
  MapLexicon(ViewOf(image), &lexicon);
  marisa::Agent agent;
  const std::u16string west = u"西";
  agent.set_query(reinterpret_cast<const char*>(west.data()), 2);
  lexicon.trie.lookup(agent);
  const size_t westId = agent.key().id();
  // The two keys have the ids 0 and 1, so 1 - westId is the other key, 東. Its offset now points at
  // the records of 西, each of them sound in itself; only the sharing is wrong.
  return WithOffset(image, 1 - westId, ReadU32(lexicon.keyMap + 4 * westId));
}

// The header body is 80 bytes, so 8 + 80 is where the trie's frame starts. The token area of
// kOneWord is 12 bytes: offset 12 is just past it, and offset 10 leaves two bytes, too few for a
// record's header. 0x9F claims 31 morae, or 38 bytes in all. Clearing byte 1 removes the
// last-record flag, so the reader runs on into the padding.
INSTANTIATE_TEST_SUITE_P(
    Images, BrokenDictionaryTest,
    ::testing::Values(
        BrokenCase{"Empty", ""},
        BrokenCase{"NotHeader", Patched(kOneWord, 0, 'X')},
        BrokenCase{"NotTrie", Patched(kOneWord, 8 + 80, 'X')},
        BrokenCase{"TrieHeader", Patched(kOneWord, 8 + 80 + 8 + 4, 'w')},
        BrokenCase{"NotKeyMap", Patched(kOneWord, LayoutOf(kOneWord).map - 8, 'X')},
        BrokenCase{"KeyMapShort", [] {
                     std::string image = kOneWord;
                     // A length of zero leaves no room for the offset of the one key.
                     PutU32(&image, LayoutOf(image).map - 4, 0);
                     return image;
                   }()},
        BrokenCase{"NotTokens", Patched(kOneWord, LayoutOf(kOneWord).tok - 8, 'X')},
        BrokenCase{"OffsetPastTokens", WithOffset(kOneWord, 0, 12)},
        BrokenCase{"RecordHeaderPastTokens", WithOffset(kOneWord, 0, 10)},
        BrokenCase{"RecordPastTokens", Patched(kOneWord, LayoutOf(kOneWord).tok + 5, '\x9F')},
        BrokenCase{"FirstRecordUntagged", Patched(kOneWord, LayoutOf(kOneWord).tok + 4, '\x60')},
        BrokenCase{"NoLastRecord", Patched(kOneWord, LayoutOf(kOneWord).tok + 1, 0x00)},
        BrokenCase{"RecordsSharedByKeys", SharedRecords()}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// The sizes run from 0 to one byte short of the whole, so the cuts include those that fall exactly
// between two frames.
TEST(BrokenDictionaryTest, EveryTruncationIsRefused) {
  for (size_t size = 0; size < kTwoWords.size(); ++size) {
    int code;
    EXPECT_TRUE(Parse(kTwoWords.substr(0, size), &code).empty()) << size;
    EXPECT_EQ(code, GOIROKU_ERR_USER_DIC_BROKEN) << size;
  }
}

TEST(ReadUserDictionaryTest, ReadsTheWholeFile) {
  TempFolder folder;
  std::vector<WordEntry> entries;
  EXPECT_EQ(ReadUserDictionary(folder.File("ym_user.dic").c_str(), &entries),
            GOIROKU_ERR_USER_DIC_READ);
  // A folder exists under its path but cannot be read as a file, and it must give the same error
  // as a missing one.
  std::filesystem::create_directory(folder.File("folder"));
  EXPECT_EQ(ReadUserDictionary(folder.File("folder").c_str(), &entries),
            GOIROKU_ERR_USER_DIC_READ);
  folder.Write("ym_user.dic", kOneWord);
  ASSERT_EQ(ReadUserDictionary(folder.File("ym_user.dic").c_str(), &entries), GOIROKU_OK);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].reading, u"キャク");
}

}  // namespace
}  // namespace yomiran
