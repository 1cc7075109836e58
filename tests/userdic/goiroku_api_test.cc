// The exported functions, through the shared library.
#include "Goiroku.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/resource.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "dictionary/lexicon.h"
#include "dictionary/token_record.h"
#include "tests/userdic/userdic_fixture.h"

namespace yomiran {
namespace {

using testing::DictionaryFolder;
using testing::FixtureIdOf;
using testing::FolderNames;
using testing::ReadFile;
using testing::TempFolder;

// Copies the text into a std::string, so that EXPECT_EQ compares characters and not pointers, and
// a text taken now does not change with a later call.
std::string LastError() { return Goiroku_GetLastError(); }

// The lines of a word list, sorted (export writes keys in the trie's order).
std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A line break at the end of the text adds no empty line, and an empty text gives an empty
  // vector.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The name has to match at the end of the path and in its case: one letter short, capitals or a
// further suffix are each refused, and so are null and an empty path. The list would be the
// export's output, so its unchanged content at the end shows that the refused exports wrote
// nothing.
TEST(GoirokuApiTest, RefusesAUserDictionaryOfAnotherName) {
  DictionaryFolder dir;
  dir.WriteList("東京,トーキョー,0\n");
  // The cast gives the elements one common type; a bare nullptr beside string literals would leave
  // the type of the braced list undeducible.
  for (const char* path : {static_cast<const char*>(nullptr), "", "ym_user.di",
                           "/tmp/YM_USER.DIC", "/tmp/ym_user.dic.bak"}) {
    EXPECT_EQ(Goiroku_Import(path, dir.csv().c_str()), GOIROKU_ERR_DIC_PATH);
    EXPECT_EQ(LastError(), "ym_user.dic以外のユーザ辞書のファイル名が指定された");
    EXPECT_EQ(Goiroku_Export(path, dir.csv().c_str()), GOIROKU_ERR_DIC_PATH);
  }
  EXPECT_EQ(dir.List(), "東京,トーキョー,0\n");
}

// Uses a bare TempFolder, into which no ymdic.bin is written. Both files hold recognizable
// content, so a call that opened either one for writing before it looked for the system dictionary
// would show in the last two checks.
TEST(GoirokuApiTest, MissingSystemDictionaryTouchesNoFile) {
  TempFolder folder;
  folder.Write("ym_user.dic", "old dic");
  folder.Write("ym_user.csv", "東京,トーキョー,0\n");
  const std::string dic = folder.File("ym_user.dic");
  const std::string csv = folder.File("ym_user.csv");
  EXPECT_EQ(Goiroku_Import(dic.c_str(), csv.c_str()), GOIROKU_ERR_SYSTEM_DIC_OPEN);
  EXPECT_EQ(LastError(), "システム辞書(ymdic.bin)が無いかOpen出来ない");
  // "old dic" is no dictionary either, yet the code is that of the system dictionary: its absence
  // is reported ahead of damage in the user dictionary.
  EXPECT_EQ(Goiroku_Export(dic.c_str(), csv.c_str()), GOIROKU_ERR_SYSTEM_DIC_OPEN);
  EXPECT_EQ(ReadFile(dic), "old dic");
  EXPECT_EQ(ReadFile(csv), "東京,トーキョー,0\n");
}

// What stands before ym_user.dic in the file name is carried over to the system dictionary's name:
// my_ym_user.dic needs my_ymdic.bin in the same folder.
TEST(GoirokuApiTest, TheSystemDictionaryIsFoundBesideAPrefixedName) {
  DictionaryFolder dir;
  std::filesystem::rename(dir.folder().File("ymdic.bin"), dir.folder().File("my_ymdic.bin"));
  dir.WriteList("東京,トーキョー,0\n");
  const std::string dic = dir.folder().File("my_ym_user.dic");
  EXPECT_EQ(Goiroku_Import(dic.c_str(), dir.csv().c_str()), GOIROKU_OK);
  // The rename took the plain ymdic.bin away, so the unprefixed name now fails; the prefixed file
  // beside it is not taken as a substitute.
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_SYSTEM_DIC_OPEN);
}

// One word list that must not import. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits; message is the whole last-error text, with the index and
// colon in front.
struct ImportCase {
  const char* name;
  std::string list;
  int code;
  std::string message;
};

class ImportFailureTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportFailureTest, NamesTheCodeAndTheEntry) {
  const ImportCase& c = GetParam();
  DictionaryFolder dir;
  // An earlier dictionary is in place before the call, so the last check can tell a refused import
  // from one that emptied or replaced the file.
  dir.folder().Write("ym_user.dic", "old dic");
  dir.WriteList(c.list);
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), c.code);
  EXPECT_EQ(LastError(), c.message);
  EXPECT_EQ(ReadFile(dir.dic()), "old dic");
}

// Two valid entries with the indexes 0 and 1, so that a line appended to them has the index 2 in
// the expected message.
const std::string kTwoLines = "東京,トーキョー,0\n橋,ハシ,1\n";

INSTANTIATE_TEST_SUITE_P(
    Lists, ImportFailureTest,
    ::testing::Values(
        // Failures while reading the list carry the line's 0-based index.
        ImportCase{"NoReadingField", kTwoLines + "箸,,0\n", GOIROKU_ERR_NO_READING,
                   "2:読みがない"},
        ImportCase{"NoComma", kTwoLines + "箸\n", GOIROKU_ERR_NO_COMMA_AFTER_SURFACE,
                   "2:表記の後に ',' が無い"},
        ImportCase{"NoSecondComma", kTwoLines + "箸,ハシ\n",
                   GOIROKU_ERR_NO_COMMA_AFTER_READING, "2:読みの後に ',' が無い"},
        ImportCase{"NoNumber", kTwoLines + "箸,ハシ,", GOIROKU_ERR_NO_POS, "2:品詞がない"},
        ImportCase{"NotANumber", kTwoLines + "箸,ハシ,名詞\n", GOIROKU_ERR_POS_NUMBER,
                   "2:品詞コードの不正"},
        ImportCase{"FourthColumn", kTwoLines + "箸,ハシ,0,x\n", GOIROKU_ERR_POS_NUMBER,
                   "2:品詞コードの不正"},
        ImportCase{"LongLine", kTwoLines + "箸,ハシ,0" + std::string(1020, ' ') + "\n",
                   GOIROKU_ERR_LINE_TOO_LONG, "2:行が長すぎる(1022バイトまで)"},
        ImportCase{"LeadingComma", kTwoLines + ",ハシ,0\n", GOIROKU_ERR_NO_SURFACE,
                   "2:表記がない"},
        // Skipped lines keep their numbers; a lone CR ends a line.
        ImportCase{"AfterComment", "# 地名\n\n東京,トーキョー,0\r箸,ハシ,-1\n",
                   GOIROKU_ERR_POS_NUMBER, "3:品詞コードの不正"},
        // Failures of the entry check carry the line's index too.
        ImportCase{"Number99", kTwoLines + "箸,ハシ,99\n", GOIROKU_ERR_POS_NUMBER,
                   "2:品詞コードの不正"},
        ImportCase{"BlankReading", kTwoLines + "箸,   ,0\n", GOIROKU_ERR_NO_READING,
                   "2:読みがない"},
        ImportCase{"BlankSurface", " ,ハシ,0\n", GOIROKU_ERR_NO_SURFACE, "0:表記がない"},
        ImportCase{"HalfWidth", kTwoLines + "PC,ピーシー,0\n\u00A5,エン,0\n",
                   GOIROKU_ERR_SURFACE_HALF_WIDTH, "3:表記に半角文字が使われている"},
        ImportCase{"Space", "東\u3000京,トーキョー,0\n", GOIROKU_ERR_SURFACE_SPACE,
                   "0:表記に空白が含まれている"},
        ImportCase{"Reading", kTwoLines + "箸,ﾊｼ,0\n", GOIROKU_ERR_READING_CHARACTER,
                   "2:読みに定義外の文字が指定されている"},
        ImportCase{"AsciiReading", "字," + std::string(32 * 3, 'x') + ",0\n",
                   GOIROKU_ERR_READING_CHARACTER, "0:読みに定義外の文字が指定されている"},
        ImportCase{"TooManyMorae", kTwoLines + "字,アアアアアアアアアアアアアアアアアアアアアアアアアアアアアアアア,0\n",
                   GOIROKU_ERR_READING_TOO_LONG, "2:読みが長すぎる (32音節未満)"},
        ImportCase{"LongSurface", "字字字字字字字字字字字字字字字字字字字字字字字字字字字字字字字字,ア,0\n",
                   GOIROKU_ERR_SURFACE_TOO_LONG, "0:表記が長すぎる(32文字未満)"},
        // A line the reader refuses is named before any entry the check refuses.
        ImportCase{"ReadingBeforeChecking", "箸,ﾊｼ,0\n箸,,0\n", GOIROKU_ERR_NO_READING,
                   "1:読みがない"}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// The fixture starts without a word list. A null list path gets the same code as a missing file.
TEST(GoirokuApiTest, AbsentWordListCannotBeOpened) {
  DictionaryFolder dir;
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_WORD_LIST_OPEN);
  EXPECT_EQ(LastError(), "ym_user.csv がOpen(r)できない");
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), nullptr), GOIROKU_ERR_WORD_LIST_OPEN);
  // ReadFile gives this marker for a file that does not exist: the failed imports did not leave
  // even an empty dictionary behind.
  EXPECT_EQ(ReadFile(dir.dic()), "<missing>");
}

// A single entry has no line number, so its messages carry the index 0. Null texts are treated as
// empty ones, and a successful call leaves the text of the last failure standing.
TEST(GoirokuApiTest, CheckCarriesZeroAndLeavesTheLastErrorOnSuccess) {
  EXPECT_EQ(Goiroku_Check(nullptr, "ア", 0), GOIROKU_ERR_NO_SURFACE);
  EXPECT_EQ(LastError(), "0:表記がない");
  EXPECT_EQ(Goiroku_Check("東京", nullptr, 0), GOIROKU_ERR_NO_READING);
  EXPECT_EQ(Goiroku_Check("東京", "トーキョー", 28), GOIROKU_ERR_POS_NUMBER);
  EXPECT_EQ(LastError(), "0:品詞コードの不正");
  EXPECT_EQ(Goiroku_Check("東京", "トーキョー", -1), GOIROKU_ERR_POS_NUMBER);
  // The typographic apostrophe counts as an accent mark here, and 27 is the highest number
  // accepted, as 28 was refused above.
  EXPECT_EQ(Goiroku_Check("東京", "ハ’シ", 27), GOIROKU_OK);
  EXPECT_EQ(LastError(), "0:品詞コードの不正");
  // No trimming, and the decoder's reading of malformed UTF-8.
  EXPECT_EQ(Goiroku_Check(" 東京", "トーキョー", 0), GOIROKU_ERR_SURFACE_SPACE);
  // A three-byte sequence cut off after two bytes passes as a surface, but the same kind of
  // fragment is no valid reading, and a lone continuation byte before good text makes the surface
  // fail.
  EXPECT_EQ(Goiroku_Check("\xE6\x9D", "ア", 0), GOIROKU_OK);
  EXPECT_EQ(Goiroku_Check("東京", "\xE3\x82", 0), GOIROKU_ERR_READING_CHARACTER);
  EXPECT_EQ(Goiroku_Check("\x80東京", "ア", 0), GOIROKU_ERR_SURFACE_HALF_WIDTH);
}

// Export writes readings in a normal form, not as they were typed: はし becomes ハシ, the typographic
// mark in キャ’ク becomes an ASCII one, and アヲ－ becomes アオー. The same csv file serves as input of the
// import and then as output of the export.
TEST(GoirokuApiTest, ImportThenExportGivesTheWordsInKatakana) {
  DictionaryFolder dir;
  dir.WriteList(
      "橋,はし,0\n"
      "箸,ハ'シ,0\n"
      "客,キャ’ク,27\n"
      "青,アヲ－,13\n"
      "橋,キョー,1\n");
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  ASSERT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  const std::string exported = dir.List();
  // Sorting puts キョー before ハシ for 橋, which hides the order in the file; that is why the positions
  // in the unsorted text are compared afterwards.
  EXPECT_EQ(SortedLines(exported), (std::vector<std::string>{
                                       "客,キャ'ク,27",
                                       "橋,キョー,1",
                                       "橋,ハシ,0",
                                       "箸,ハ'シ,0",
                                       "青,アオー,13",
                                   }));
  // The two words of 橋 keep their order.
  EXPECT_LT(exported.find("橋,ハシ,0"), exported.find("橋,キョー,1"));
  // The exact list of names also proves that neither call left a temporary file in the folder.
  EXPECT_EQ(FolderNames(dir.folder().path()),
            (std::vector<std::string>{"ym_user.csv", "ym_user.dic", "ymdic.bin"}));

  // The exported list compiles to the same dictionary.
  const std::string compiled = ReadFile(dir.dic());
  // This import reads the list the export has just written. Equal bytes mean that normalizing the
  // readings and reordering the lines lost nothing the dictionary stores.
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  EXPECT_EQ(ReadFile(dir.dic()), compiled);
}

TEST(GoirokuApiTest, AReadingOfMarksAloneIsRefusedAsAnEmptyReading) {
  // It would compile to a word without morae, which exports as an empty
  // reading field that no word list can hold.
  EXPECT_EQ(Goiroku_Check("字", "''", 0), GOIROKU_ERR_NO_READING);
  EXPECT_EQ(LastError(), "0:読みがない");

  DictionaryFolder dir;
  // A real dictionary is compiled first, so that the refused import below has something to
  // preserve.
  dir.WriteList("字,ジ,0\n");
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  const std::string compiled = ReadFile(dir.dic());
  // The first line is valid and the second has a mark alone as its reading: one bad entry refuses
  // the whole list, and the valid one is not saved by itself.
  dir.WriteList("字,ジ,0\n字,',0\n");
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_NO_READING);
  EXPECT_EQ(LastError(), "1:読みがない");
  EXPECT_EQ(ReadFile(dir.dic()), compiled);
}

// A list without entries is no error. It compiles to a dictionary that can be read back and
// exports as an empty file.
TEST(GoirokuApiTest, EmptyListGivesADictionaryWithoutWords) {
  DictionaryFolder dir;
  dir.WriteList("");
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  // Puts text into the list again, since a list still empty from the import could not show that
  // the export wrote it.
  dir.WriteList("old list\n");
  ASSERT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  EXPECT_EQ(dir.List(), "");
}

TEST(GoirokuApiTest, UnmappedIdsExportAsMinusOneAndDoNotImportAgain) {
  DictionaryFolder dir;
  // The dictionary is built directly because an import could not produce it: 29 is an id that no
  // part-of-speech number of the fixture maps to. The second word uses the id of number 5 and so
  // shows the normal way back to 5.
  dir.folder().Write("ym_user.dic",
                     testing::BuildUserDictionary({{u"甲", testing::Token(29, 0, {10})},
                                                   {u"乙", testing::Token(FixtureIdOf(5), 0, {11})}}));
  ASSERT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  EXPECT_EQ(SortedLines(dir.List()), (std::vector<std::string>{"乙,イ,5", "甲,ア,-1"}));
  // The list now holds the exported -1, which is outside the accepted numbers, so such a word
  // cannot make the round trip.
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_POS_NUMBER);
}

// Two failures are told apart: no file at the path gives the read error, while a file that can be
// read but holds just four bytes gives the damage error. The list is compared once, after both
// calls.
TEST(GoirokuApiTest, ExportOfAMissingOrBrokenDictionaryKeepsTheList) {
  DictionaryFolder dir;
  dir.WriteList("old list\n");
  EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_USER_DIC_READ);
  EXPECT_EQ(LastError(), "ym_user.dic ファイルが読めない");
  dir.folder().Write("ym_user.dic", "HDR0");
  EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_USER_DIC_BROKEN);
  EXPECT_EQ(LastError(), "ym_user.dic が壊れている");
  EXPECT_EQ(dir.List(), "old list\n");
}

#if !defined(_WIN32)
// FIFOs and /dev/zero are POSIX files.
TEST(GoirokuApiTest, ExportOfSomethingElseThanADictionaryFileGivesACode) {
  // Neither waits for a FIFO's writer nor reads /dev/zero on and on; an
  // empty file is as damaged as the converter finds it (321).
  const struct {
    const char* name;
    // Creates the object at the dictionary's path. The lambdas return void, which ASSERT_EQ
    // requires of the function it is used in; the ofstream of the last case is a temporary that
    // closes at once and leaves an empty file.
    std::function<void(const std::string&)> make;
    int code;
  } cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
       GOIROKU_ERR_USER_DIC_READ},
      {"a link to /dev/zero",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       GOIROKU_ERR_USER_DIC_READ},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       GOIROKU_ERR_USER_DIC_READ},
      {"an empty file", [](const std::string& path) { std::ofstream{path}; },
       GOIROKU_ERR_USER_DIC_BROKEN},
  };
  for (const auto& c : cases) {
    // Each case needs a new folder, because mkfifo, for one, fails when the path already exists.
    DictionaryFolder dir;
    dir.WriteList("old list\n");
    c.make(dir.dic());
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this call, so that anything printed during it stays out of
    // the test's output.
    EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), c.code) << c.name;
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dir.List(), "old list\n") << c.name;
  }
}
#else
// Keeps the test's name in the list on Windows too, where it is reported as skipped instead of
// being absent.
TEST(GoirokuApiTest, ExportOfSomethingElseThanADictionaryFileGivesACode) {
  GTEST_SKIP() << "FIFOs and links to /dev/zero are POSIX things";
}
#endif

// The system dictionary is needed in both directions, to turn numbers into ids and ids back into
// numbers, so a bad one stops import and export alike.
TEST(GoirokuApiTest, BrokenPosTableStopsBothWays) {
  DictionaryFolder dir;
  dir.WriteList("東京,トーキョー,0\n");
  testing::TestDictionary system = testing::FixtureSystemDictionary();
  // Moves the id that stands for number 23 from class 68 to 69. The dictionary still loads, but
  // the search for an id of class 68 finds none, hence the POS code and not the LOAD code.
  system.PosClass(static_cast<uint16_t>(FixtureIdOf(23)), 69);  // no 連体詞 (class 68)
  dir.folder().Write("ymdic.bin", system.Build());
  EXPECT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_SYSTEM_DIC_POS);
  EXPECT_EQ(LastError(), "ymdic.bin ファイルが不正(posIDが見つからない)");
  dir.folder().Write("ymdic.bin", "MSTD");
  // No user dictionary exists in this folder, as the import failed, yet the load error of the
  // system dictionary is what the export reports.
  EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_ERR_SYSTEM_DIC_LOAD);
  EXPECT_EQ(LastError(), "ymdic.bin ファイルのロードエラー");
}

// Checks the compiled file with its real reader, first through the converter as a whole and then
// by a direct lookup of the words and their ids.
TEST(GoirokuApiTest, ImportedDictionaryLoadsAsTheUserLexicon) {
  DictionaryFolder dir;
  dir.WriteList("東京都,トーキョート,5\n東,ヒガシ,0\n東,アズマ,2\n");
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);

  // Starts at a value other than 0, so that the 0 expected below must have been set by
  // Yomiran_Create.
  int code = -1;
  ConverterHandle* handle = Yomiran_Create(dir.folder().path().c_str(), &code);
  ASSERT_EQ(code, 0);
  // The system dictionary has no words: the text converts through the user
  // word alone (whatever accent the phrase rules give it).
  char out[256];
  EXPECT_EQ(Yomiran_Convert_utf8(handle, "東京都", out, sizeof out), 0);
  std::string phonetic = out;
  // Takes the accent marks out, so that the comparison covers the sounds alone.
  phonetic.erase(std::remove(phonetic.begin(), phonetic.end(), '\''), phonetic.end());
  EXPECT_EQ(phonetic, "トーキョート");
  Yomiran_Release(handle);

  const std::string image = ReadFile(dir.dic());
  // A system lexicon without words, so that the matches found below can come from the user
  // dictionary alone.
  const std::string systemImage = testing::BuildWordLexicon({});
  Lexicon system, user;
  ASSERT_EQ(MapLexicon(ViewOf(systemImage),
                       &system),
            kLexiconOk);
  ASSERT_EQ(MapLexicon(ViewOf(image),
                       &user),
            kLexiconOk);
  const std::u16string text = u"東京都庁";
  std::vector<WordMatch> matches;
  ASSERT_TRUE(LookupWords(system, user, text.data(), text.size(), 0, &matches));
  std::vector<std::pair<uint32_t, uint16_t>> found;
  for (const WordMatch& m : matches) found.emplace_back(m.length, TokenRecord(m.record).posId());
  // Of 東京都庁, the lookup at position 0 finds 東 twice with length 1 and 東京都 with length 3. The
  // shorter key comes first although the list named 東京都 first, and the two words of 東 keep the
  // list's order, number 0 before number 2.
  EXPECT_EQ(found, (std::vector<std::pair<uint32_t, uint16_t>>{
                       {1, FixtureIdOf(0)}, {1, FixtureIdOf(2)}, {3, FixtureIdOf(5)}}));
}

#if !defined(_WIN32)
// The atomic replacement: a write that fails leaves the old file whole and no
// temporary file behind. Files may not grow beyond limit bytes in the child
// that runs the call, so that writes fail even for root.
void LimitFileSize(rlim_t limit) {
  // By default SIGXFSZ ends the process. Ignored, it lets the write that passes the limit return
  // an error, which the library can then report as a code.
  std::signal(SIGXFSZ, SIG_IGN);
  // Sets the soft and the hard limit together. The limit holds for the rest of the process, so
  // this must not be called in the test process itself.
  const rlimit size{limit, limit};
  setrlimit(RLIMIT_FSIZE, &size);
}

TEST(GoirokuApiDeathTest, FailedWritesKeepTheOldFiles) {
  DictionaryFolder dir;
  dir.folder().Write("ym_user.dic", "old dic");
  dir.WriteList("東京,トーキョー,0\n");
  // The comparison is the child's exit status: 1 if the import gave the expected code, 0 if not,
  // so ExitedWithCode(1) means success. std::exit does not destroy local objects, so the child
  // leaves dir alone and the parent can inspect the same folder afterwards.
  EXPECT_EXIT(
      {
        LimitFileSize(64);
        std::exit(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()) == GOIROKU_ERR_USER_DIC_SAVE);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadFile(dir.dic()), "old dic");

  // Runs in the parent, where no limit is set, and gives the export below a valid dictionary to
  // read.
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  dir.WriteList("old list\n");
  // The one entry, 東京,トーキョー,0, takes 24 bytes even without a line end, so a limit of 4 makes the
  // writing of the list fail.
  EXPECT_EXIT(
      {
        LimitFileSize(4);
        std::exit(Goiroku_Export(dir.dic().c_str(), dir.csv().c_str()) == GOIROKU_ERR_WORD_LIST_WRITE);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(dir.List(), "old list\n");
  EXPECT_EQ(FolderNames(dir.folder().path()),
            (std::vector<std::string>{"ym_user.csv", "ym_user.dic", "ymdic.bin"}));
}
#else
TEST(GoirokuApiDeathTest, FailedWritesKeepTheOldFiles) {
  GTEST_SKIP() << "Windows has no limit on the size of a process's files to make its writes fail";
}
#endif

// Covers outputs that cannot be opened at all, as opposed to writes that fail midway. In each case
// the object in the way must still be there afterwards, a folder included.
TEST(GoirokuApiTest, UncreatableOrIrreplaceableFilesKeepTheOldOnes) {
  DictionaryFolder dir;
  dir.WriteList("東京,トーキョー,0\n");
  ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
  const std::string compiled = ReadFile(dir.dic());

  // The folder of the word list is a regular file.
  const std::string listInFile = dir.folder().File("ymdic.bin/ym_user.csv");
  // ymdic.bin is used here as if it were a folder, so no file can be created below it.
  EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), listInFile.c_str()), GOIROKU_ERR_WORD_LIST_WRITE);
  EXPECT_EQ(LastError(), "ym_user.csv がOpen(w)できない");
  // The word list is a folder, which cannot be opened for writing.
  std::filesystem::create_directory(dir.folder().File("list"));
  EXPECT_EQ(Goiroku_Export(dir.dic().c_str(), dir.folder().File("list").c_str()),
            GOIROKU_ERR_WORD_LIST_WRITE);
  EXPECT_TRUE(std::filesystem::is_directory(dir.folder().File("list")));

  // The dictionary is a folder, which cannot be opened for writing.
  TempFolder other;
  // The second folder needs its own system dictionary, since import looks for it beside the user
  // dictionary; without it the call would fail earlier with another code.
  other.Write("ymdic.bin", testing::FixtureSystemDictionary().Build());
  std::filesystem::create_directory(other.File("ym_user.dic"));
  EXPECT_EQ(Goiroku_Import(other.File("ym_user.dic").c_str(), dir.csv().c_str()),
            GOIROKU_ERR_USER_DIC_CREATE);
  EXPECT_EQ(LastError(), "ym_user.dic がOpen(w)出来ない");
  EXPECT_TRUE(std::filesystem::is_directory(other.File("ym_user.dic")));
  EXPECT_EQ(FolderNames(other.path()), (std::vector<std::string>{"ym_user.dic", "ymdic.bin"}));

  // Checked last, so that it covers both failed exports: the dictionary they read is unchanged,
  // and the one new name in the folder is the one made by the test.
  EXPECT_EQ(ReadFile(dir.dic()), compiled);
  EXPECT_EQ(FolderNames(dir.folder().path()),
            (std::vector<std::string>{"list", "ym_user.csv", "ym_user.dic", "ymdic.bin"}));
}

#if !defined(_WIN32)
TEST(GoirokuApiTest, ADictionaryNameOfTheLongestLengthIsSaved) {
  // A name of 255 bytes, the longest a folder entry may have.
  DictionaryFolder dir;
  dir.WriteList("東京,トーキョー,0\n");
  // 244 bytes and the 11 of ym_user.dic make 255. No longer name is possible in the folder, so
  // saving cannot rely on a temporary file named by adding to this one.
  const std::string prefix(244, 'x');
  dir.folder().Write(prefix + "ymdic.bin", testing::FixtureSystemDictionary().Build());
  dir.folder().Write(prefix + "ym_user.dic", "old dic");
  const std::string dic = dir.folder().File(prefix + "ym_user.dic");
  EXPECT_EQ(Goiroku_Import(dic.c_str(), dir.csv().c_str()), GOIROKU_OK) << LastError();
  // The file begins with the compiled dictionary's mark, so "old dic" really was replaced.
  EXPECT_EQ(ReadFile(dic).substr(0, 4), "HDR1");
  // The four are the fixture's ymdic.bin, the word list and the two prefixed files; a fifth would
  // be a leftover temporary file.
  EXPECT_EQ(FolderNames(dir.folder().path()).size(), 4u);
}
#else
TEST(GoirokuApiTest, ADictionaryNameOfTheLongestLengthIsSaved) {
  GTEST_SKIP() << "Windows limits the whole path to 260 bytes, not each name to 255";
}
#endif

#if !defined(_WIN32)
TEST(GoirokuApiTest, TheFilesBeingReadAreNeverWrittenOver) {
  // Each call reads the files it names and the folder's ymdic.bin; the
  // file it writes is one of them, by its name or through a link.
  const struct {
    const char* name;
    // Chooses the call: true exports to the written name, false imports with it as the dictionary.
    bool exporting;
    const char* link;    // made in the folder as link -> target, or none
    const char* target;
    // The file name handed to the call as its output. In the link cases it is the link's own name,
    // so comparing names alone would not reveal that the target is being read.
    const char* written;
    int code;
  } cases[] = {
      {"export over its dictionary", true, nullptr, nullptr, "ym_user.dic",
       GOIROKU_ERR_WORD_LIST_WRITE},
      {"export over a link to its dictionary", true, "link", "ym_user.dic", "link",
       GOIROKU_ERR_WORD_LIST_WRITE},
      {"export over the system dictionary", true, nullptr, nullptr, "ymdic.bin",
       GOIROKU_ERR_WORD_LIST_WRITE},
      {"import over the system dictionary, its name a link", false, "ym_user.dic", "ymdic.bin",
       "ym_user.dic", GOIROKU_ERR_USER_DIC_CREATE},
  };
  for (const auto& c : cases) {
    DictionaryFolder dir;
    dir.WriteList("東京,トーキョー,0\n");
    // An export needs a dictionary to read. The import case must go without one, because its link
    // is about to take the name ym_user.dic.
    if (c.exporting) {
      ASSERT_EQ(Goiroku_Import(dir.dic().c_str(), dir.csv().c_str()), GOIROKU_OK);
    }
    if (c.link != nullptr)
      std::filesystem::create_symlink(c.target, dir.folder().File(c.link));
    // The state is recorded after the link is made and before the call, so the link itself belongs
    // to what must remain.
    const std::vector<std::string> names = FolderNames(dir.folder().path());
    // Reading follows links: in the import case this is the content of ymdic.bin, seen through the
    // name ym_user.dic.
    const std::string dic = ReadFile(dir.dic());
    const std::string system = ReadFile(dir.folder().File("ymdic.bin"));
    const std::string written = dir.folder().File(c.written);
    EXPECT_EQ(c.exporting ? Goiroku_Export(dir.dic().c_str(), written.c_str())
                          : Goiroku_Import(written.c_str(), dir.csv().c_str()),
              c.code)
        << c.name;
    EXPECT_EQ(ReadFile(dir.dic()), dic) << c.name;
    EXPECT_EQ(ReadFile(dir.folder().File("ymdic.bin")), system) << c.name;
    // With the contents compared above, equal names show that the refused call neither removed the
    // link nor left a temporary file.
    EXPECT_EQ(FolderNames(dir.folder().path()), names) << c.name;
  }
}
#else
TEST(GoirokuApiTest, TheFilesBeingReadAreNeverWrittenOver) {
  GTEST_SKIP() << "its cases are symbolic links, which need a privilege on Windows";
}
#endif

}  // namespace
}  // namespace yomiran
