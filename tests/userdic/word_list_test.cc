/*
 * Checks the word list in both directions through real files in a temporary folder.
 * ReadWordListTest writes each case's text to a list, reads it and compares the code, the entries
 * and the line where reading stopped. The writer's tests compare the exact bytes of the file, read
 * them back with the same reader, and look at the folder afterwards to see that nothing else was
 * left in it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Goiroku.h"
#include "tests/userdic/userdic_fixture.h"
#include "wordlist/word_list_reader.h"
#include "wordlist/word_list_writer.h"

namespace yomiran {
namespace {

using testing::FolderNames;
using testing::ReadFile;
using testing::TempFolder;

using Entry = std::tuple<std::u16string, std::u16string, int32_t>;

struct ReadCase {
  const char* name;
  std::string text;
  int code;
  std::vector<Entry> entries;
  size_t stopLine = 0;  // on failure, the line where reading stopped
};

class ReadWordListTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWordListTest, ReadsEntriesOrRefusesTheLine) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  folder.Write("list.csv", c.text);
  // Must be gone after every case: success replaces the list, and a refused line leaves it empty,
  // without the entries read before that line.
  std::vector<WordEntry> entries = {WordEntry{u"old", u"old", 1}};
  size_t stopLine = 99;
  ASSERT_EQ(ReadWordList(folder.File("list.csv").c_str(), &entries, &stopLine), c.code);
  std::vector<Entry> got;
  for (const WordEntry& e : entries) got.emplace_back(e.surface, e.reading, e.pos);
  EXPECT_EQ(got, c.entries);
  EXPECT_EQ(stopLine, c.code == GOIROKU_OK ? 99 : c.stopLine);
}

// Pads a line to an exact length. "a,b,1" is 5 bytes, so 1016 spaces and the line feed make 1022
// and fit one read. With 1017 spaces the read is full before the line feed, and what follows is
// taken as a line of its own.
std::string Spaces(int count) { return std::string(count, ' '); }

// A field is missing only when no byte stands between the commas: " , ,0" passes with two empty
// strings, while "東京,,0" is refused. Likewise "a,b," before a line feed reads as number 0, but the
// same at the very end of the file is refused for want of a number. A blank line is an error, not
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadWordListTest,
    ::testing::Values(
        ReadCase{"Empty", "", GOIROKU_OK, {}},
        ReadCase{"LineFeeds", "東京,トーキョー,0\n橋,ハ'シ,27\n", GOIROKU_OK,
                 {{u"東京", u"トーキョー", 0}, {u"橋", u"ハ'シ", 27}}},
        ReadCase{"CarriageReturns", "東京,トーキョー,5\r\n", GOIROKU_OK,
                 {{u"東京", u"トーキョー", 5}}},
        ReadCase{"LastLineWithoutEnd", "東京,トーキョー,3", GOIROKU_OK,
                 {{u"東京", u"トーキョー", 3}}},
        // Space, tab, vertical tab, CR and LF are trimmed; U+3000 and inner
        // blanks stay.
        ReadCase{"Trimmed", " \t東京\v ,\r トー キョー\t,1\n", GOIROKU_OK,
                 {{u"東京", u"トー キョー", 1}}},
        ReadCase{"IdeographicSpaceKept", "\u3000東京\u3000,ア,0\n", GOIROKU_OK,
                 {{u"\u3000東京\u3000", u"ア", 0}}},
        ReadCase{"BlankFieldsPass", " , ,0\n", GOIROKU_OK, {{u"", u"", 0}}},
        ReadCase{"ByteOrderMarkKept", "\xEF\xBB\xBF東京,ア,0\n", GOIROKU_OK,
                 {{u"\uFEFF東京", u"ア", 0}}},
        // The number is read like atoi.
        ReadCase{"NumberThenText", "a,b, 3 ,x,y\n", GOIROKU_OK, {{u"a", u"b", 3}}},
        ReadCase{"NumberOfLetters", "a,b,abc\n", GOIROKU_OK, {{u"a", u"b", 0}}},
        ReadCase{"NumberMissing", "a,b,\n", GOIROKU_OK, {{u"a", u"b", 0}}},
        ReadCase{"Signs", "a,b,-7\na,b,+8\n", GOIROKU_OK,
                 {{u"a", u"b", -7}, {u"a", u"b", 8}}},
        ReadCase{"Saturated", "a,b,99999999999\na,b,-99999999999\n", GOIROKU_OK,
                 {{u"a", u"b", INT32_MAX}, {u"a", u"b", INT32_MIN}}},
        // A line is read 1022 bytes at a time.
        ReadCase{"LineOf1022Bytes", "a,b,1" + Spaces(1016) + "\nc,d,2\n", GOIROKU_OK,
                 {{u"a", u"b", 1}, {u"c", u"d", 2}}},
        ReadCase{"LongerLineSplits", "a,b,1" + Spaces(1017) + "c,d,2\n", GOIROKU_OK,
                 {{u"a", u"b", 1}, {u"c", u"d", 2}}},
        // The rest of a long line is still the file's first line.
        ReadCase{"LineFeedAloneAfter1022Bytes", "a,b,1" + Spaces(1017) + "\n",
                 GOIROKU_ERR_NO_COMMA_AFTER_SURFACE, {}, 1},
        ReadCase{"LongLineThenMalformed", "a,b,1" + Spaces(1017) + "c,d,2\nx\n",
                 GOIROKU_ERR_NO_COMMA_AFTER_SURFACE, {}, 2},
        // Malformed lines; the entries read before are dropped.
        ReadCase{"NoComma", "東京,ア,0\n東京\n", GOIROKU_ERR_NO_COMMA_AFTER_SURFACE, {}, 2},
        ReadCase{"BlankLine", "a,b,0\n\nc,d,1\n", GOIROKU_ERR_NO_COMMA_AFTER_SURFACE, {}, 2},
        ReadCase{"NoSurface", ",ア,0\n", GOIROKU_ERR_NO_SURFACE, {}, 1},
        ReadCase{"NoSecondComma", "東京,ア\n", GOIROKU_ERR_NO_COMMA_AFTER_READING, {}, 1},
        ReadCase{"NoReading", "東京,,0\n", GOIROKU_ERR_NO_READING, {}, 1},
        ReadCase{"EndsAfterSecondComma", "a,b,0\r\n東京,ア,", GOIROKU_ERR_NO_POS, {}, 2}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The first call also leaves out the stop line, which is optional.
TEST(ReadWordListTest, AbsentListCannotBeOpened) {
  TempFolder folder;
  std::vector<WordEntry> entries;
  EXPECT_EQ(ReadWordList(nullptr, &entries), GOIROKU_ERR_WORD_LIST_OPEN);
  size_t stopLine = 99;
  EXPECT_EQ(ReadWordList(folder.File("none.csv").c_str(), &entries, &stopLine),
            GOIROKU_ERR_WORD_LIST_OPEN);
  // Here the value is set, unlike on success: 0 says that no line was reached.
  EXPECT_EQ(stopLine, 0u);
}

TEST(WriteWordListTest, WritesOneLinePerEntryAndReadsBack) {
  TempFolder folder;
  const std::string path = folder.File("list.csv");
  // Longer lists must not shine through: the old text has to be replaced, not appended to.
  folder.Write("list.csv", "old contents\n");
  // The writer does not judge the number: -1 is no part of speech, yet it is written and read
  // back. No field has blanks at its ends, since reading would trim them and the round trip would
  // not match.
  const std::vector<WordEntry> entries = {
      {u"東京", u"トーキョー", 0},
      {u"\U0002000B", u"ア'", 27},  // outside the basic plane: one 4-byte sequence
      {u"橋", u"ハシ", -1},
  };
  ASSERT_EQ(WriteWordList(path.c_str(), entries), GOIROKU_OK);
  EXPECT_EQ(ReadFile(path),
            "東京,トーキョー,0\n\xF0\xA0\x80\x8B,ア',27\n橋,ハシ,-1\n");
  std::vector<WordEntry> back;
  ASSERT_EQ(ReadWordList(path.c_str(), &back), GOIROKU_OK);
  ASSERT_EQ(back.size(), entries.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].surface, entries[i].surface);
    EXPECT_EQ(back[i].reading, entries[i].reading);
    EXPECT_EQ(back[i].pos, entries[i].pos);
  }
  // An empty list still gives a file, of length 0, in place of the old one; the file is not
  // removed.
  ASSERT_EQ(WriteWordList(path.c_str(), {}), GOIROKU_OK);
  EXPECT_EQ(ReadFile(path), "");
  // Also shows that writing leaves no helper file beside the list.
  EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{"list.csv"});
}

TEST(WriteWordListTest, FailureKeepsTheOldList) {
  TempFolder folder;
  // A regular file used below as if it were a folder, so that a path through it cannot be created.
  folder.Write("file", "not a folder");
  const std::vector<WordEntry> entries = {{u"東京", u"トーキョー", 0}};
  EXPECT_EQ(WriteWordList(nullptr, entries), GOIROKU_ERR_WORD_LIST_WRITE);
  // The folder of the list is a regular file: nothing can be created.
  EXPECT_EQ(WriteWordList(folder.File("file/list.csv").c_str(), entries),
            GOIROKU_ERR_WORD_LIST_WRITE);
  // The list is a folder, which cannot be opened for writing.
  std::filesystem::create_directory(folder.File("list.csv"));
  EXPECT_EQ(WriteWordList(folder.File("list.csv").c_str(), entries),
            GOIROKU_ERR_WORD_LIST_WRITE);
  // The failed write must not have removed the folder or put a file in its place.
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("list.csv")));
  // Only the two names the test made itself are there, so neither failure left a partly written
  // file behind.
  EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"file", "list.csv"}));
}

}  // namespace
}  // namespace yomiran
