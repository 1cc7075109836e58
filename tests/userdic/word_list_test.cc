#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Goiroku.h"
#include "tests/userdic/userdic_fixture.h"
#include "wordlist/checked_word_list.h"
#include "wordlist/word_list_reader.h"
#include "wordlist/word_list_writer.h"

namespace yomiran {
namespace {

using testing::FolderNames;
using testing::ReadFile;
using testing::TempFolder;

using Entry = std::tuple<std::u16string, std::u16string, int32_t, size_t>;  // and its line
using Problem = std::pair<size_t, int>;  // line, code

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<Entry> entries;
  std::vector<Problem> problems = {};
};

class ReadWordListTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWordListTest, ReadsEntriesAndNamesEveryWrongLine) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  folder.Write("list.csv", c.text);
  WordList list;
  list.entries = {WordEntry{u"old", u"old", 1}};
  ASSERT_EQ(ReadWordList(folder.File("list.csv").c_str(), &list), GOIROKU_OK);
  ASSERT_EQ(list.entryLines.size(), list.entries.size());
  std::vector<Entry> got;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const WordEntry& e = list.entries[i];
    got.emplace_back(e.surface, e.reading, e.pos, list.entryLines[i]);
  }
  EXPECT_EQ(got, c.entries);
  std::vector<Problem> problems;
  for (const WordListProblem& p : list.problems) problems.emplace_back(p.line, p.code);
  EXPECT_EQ(problems, c.problems);
}

// Pads a line to an exact length. "a,b,1" is 5 bytes, so 1016 spaces and the line feed make 1022
// and fit one read. With 1017 spaces the read is full before the line feed, and what follows is
// taken as a line of its own.
std::string Spaces(int count) { return std::string(count, ' '); }

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadWordListTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"LineFeeds", "東京,トーキョー,0\n橋,ハ'シ,27\n",
                 {{u"東京", u"トーキョー", 0, 1}, {u"橋", u"ハ'シ", 27, 2}}},
        // CR LF, CR alone (old Mac files) and LF are all line ends.
        ReadCase{"EveryLineEnd", "東京,トーキョー,5\r\n雨,アメ,0\r橋,ハシ,1\n",
                 {{u"東京", u"トーキョー", 5, 1}, {u"雨", u"アメ", 0, 2}, {u"橋", u"ハシ", 1, 3}}},
        ReadCase{"LastLineWithoutEnd", "東京,トーキョー,3", {{u"東京", u"トーキョー", 3, 1}}},
        // Space, tab and vertical tab are trimmed; U+3000 and inner blanks stay.
        ReadCase{"Trimmed", " \t東京\v , トー キョー\t, 1 \n", {{u"東京", u"トー キョー", 1, 1}}},
        ReadCase{"IdeographicSpaceKept", "\u3000東京\u3000,ア,0\n",
                 {{u"\u3000東京\u3000", u"ア", 0, 1}}},
        ReadCase{"BlankFieldsPass", " , ,0\n", {{u"", u"", 0, 1}}},
        // Windows Notepad begins its files with a byte-order mark.
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF東京,ア,0\r\n雨,アメ,0\r\n",
                 {{u"東京", u"ア", 0, 1}, {u"雨", u"アメ", 0, 2}}},
        ReadCase{"ByteOrderMarkOnlyFirst", "a,b,0\n\xEF\xBB\xBF東京,ア,0\n",
                 {{u"a", u"b", 0, 1}, {u"\uFEFF東京", u"ア", 0, 2}}},
        // A byte that begins no UTF-8 sequence is U+FFFD, which the entry
        // check refuses, and takes no character around it along.
        ReadCase{"BytesThatAreNoUtf8", "\xE6\x9D\xB1\x81\x86,\xE3\x82,0\n",
                 {{u"東\uFFFD\uFFFD", u"\uFFFD\uFFFD", 0, 1}}},
        // Blank lines and comments are skipped; the lines keep their numbers.
        ReadCase{"BlankAndCommentLines", "# words\n\n  \t\na,b,0\n  # more\r\n\r\nc,d,1\n",
                 {{u"a", u"b", 0, 4}, {u"c", u"d", 1, 7}}},
        ReadCase{"Signs", "a,b,-7\na,b,+8\na,b,2147483647\na,b,-2147483648\n",
                 {{u"a", u"b", -7, 1}, {u"a", u"b", 8, 2}, {u"a", u"b", INT32_MAX, 3},
                  {u"a", u"b", INT32_MIN, 4}}},
        // The number field is a whole number and nothing else.
        ReadCase{"NumbersRefused",
                 "a,b,名詞\na,b,abc\na,b,0x1A\na,b,1e3\na,b,1.5\na,b,3 ,x\na,b,3,4\n"
                 "a,b,2147483648\na,b,-2147483649\na,b,- 1\na,b,+\n",
                 {},
                 {{1, 314}, {2, 314}, {3, 314}, {4, 314}, {5, 314}, {6, 314}, {7, 314},
                  {8, 314}, {9, 314}, {10, 314}, {11, 314}}},
        ReadCase{"NumberMissing", "a,b,\na,b, \r\na,b,", {},
                 {{1, 305}, {2, 305}, {3, 305}}},
        // A line holds 1022 bytes; a longer one is named, and the next is read.
        ReadCase{"LineOf1022Bytes", "a,b,1" + Spaces(1017) + "\nc,d,2\n",
                 {{u"a", u"b", 1, 1}, {u"c", u"d", 2, 2}}},
        ReadCase{"LineOf1022BytesAfterMark", "\xEF\xBB\xBF" "a,b,1" + Spaces(1017),
                 {{u"a", u"b", 1, 1}}},
        ReadCase{"LongerLine", "a,b,1" + Spaces(1018) + "c,d,2\re,f,3\n",
                 {{u"e", u"f", 3, 2}}, {{1, GOIROKU_ERR_LINE_TOO_LONG}}},
        // Every malformed line is named; the others are read.
        ReadCase{"MalformedLines", "東京,ア,0\n東京\n,ア,0\n東京,ア\n東京,,0\n雨,アメ,1",
                 {{u"東京", u"ア", 0, 1}, {u"雨", u"アメ", 1, 6}},
                 {{2, GOIROKU_ERR_NO_COMMA_AFTER_SURFACE}, {3, GOIROKU_ERR_NO_SURFACE},
                  {4, GOIROKU_ERR_NO_COMMA_AFTER_READING}, {5, GOIROKU_ERR_NO_READING}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ReadWordListTest, AbsentListCannotBeOpened) {
  TempFolder folder;
  WordList list;
  EXPECT_EQ(ReadWordList(nullptr, &list), GOIROKU_ERR_WORD_LIST_OPEN);
  list.entries = {WordEntry{u"old", u"old", 1}};
  EXPECT_EQ(ReadWordList(folder.File("none.csv").c_str(), &list), GOIROKU_ERR_WORD_LIST_OPEN);
  EXPECT_TRUE(list.entries.empty());
}

// A check that refuses readings of one mora and keeps the rest.
int RefuseOneMora(const WordEntry& entry) {
  return entry.reading.size() == 1 ? GOIROKU_ERR_READING_CHARACTER : GOIROKU_OK;
}

// The lines that are no entry and the entries the check refuses come out
// together in line order; the kept entries in theirs.
TEST(ReadCheckedWordListTest, RefusedLinesComeInLineOrder) {
  TempFolder folder;
  folder.Write("list.csv", "雨,ア,0\n東京\n橋,ハシ,1\n,ア,0\n空,ソ,2\n山,ヤマ,3\n");
  std::vector<WordEntry> kept = {WordEntry{u"old", u"old", 1}};
  std::vector<WordListProblem> refused;
  ASSERT_EQ(ReadCheckedWordList(folder.File("list.csv").c_str(), RefuseOneMora, &kept, &refused),
            GOIROKU_OK);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[1].surface, u"橋");
  EXPECT_EQ(kept[2].surface, u"山");
  std::vector<Problem> lines;
  for (const WordListProblem& p : refused) lines.emplace_back(p.line, p.code);
  EXPECT_EQ(lines, (std::vector<Problem>{{1, GOIROKU_ERR_READING_CHARACTER},
                                         {2, GOIROKU_ERR_NO_COMMA_AFTER_SURFACE},
                                         {4, GOIROKU_ERR_NO_SURFACE},
                                         {5, GOIROKU_ERR_READING_CHARACTER}}));

  // Without a list to keep into; a list that cannot be read adds nothing.
  refused.clear();
  EXPECT_EQ(ReadCheckedWordList(folder.File("list.csv").c_str(), RefuseOneMora, nullptr, &refused),
            GOIROKU_OK);
  EXPECT_EQ(refused.size(), 4u);
  refused.clear();
  EXPECT_EQ(ReadCheckedWordList(folder.File("none.csv").c_str(), RefuseOneMora, nullptr, &refused),
            GOIROKU_ERR_WORD_LIST_OPEN);
  EXPECT_TRUE(refused.empty());
}

TEST(WriteWordListTest, WritesOneLinePerEntryAndReadsBack) {
  TempFolder folder;
  const std::string path = folder.File("list.csv");
  folder.Write("list.csv", "old contents\n");
  const std::vector<WordEntry> entries = {
      {u"東京", u"トーキョー", 0},
      {u"\U0002000B", u"ア'", 27},  // outside the basic plane: one 4-byte sequence
      {u"橋", u"ハシ", -1},
  };
  ASSERT_EQ(WriteWordList(path.c_str(), entries), GOIROKU_OK);
  EXPECT_EQ(ReadFile(path),
            "東京,トーキョー,0\n\xF0\xA0\x80\x8B,ア',27\n橋,ハシ,-1\n");
  WordList list;
  ASSERT_EQ(ReadWordList(path.c_str(), &list), GOIROKU_OK);
  const std::vector<WordEntry>& back = list.entries;
  ASSERT_EQ(back.size(), entries.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].surface, entries[i].surface);
    EXPECT_EQ(back[i].reading, entries[i].reading);
    EXPECT_EQ(back[i].pos, entries[i].pos);
  }
  ASSERT_EQ(WriteWordList(path.c_str(), {}), GOIROKU_OK);
  EXPECT_EQ(ReadFile(path), "");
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
