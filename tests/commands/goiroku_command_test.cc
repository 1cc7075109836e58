// The goiroku command: its usage, the library's messages with the file they
// concern and every wrong line of a word list, and wrong command lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/commands/child_process.h"
#include "tests/commands/command_fixture.h"

namespace yomiran {
namespace {

using testing::CommandFolder;
using testing::Outcome;
using testing::RunCommand;

std::vector<std::string> Goiroku(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), GOIROKU_COMMAND);
  return arguments;
}

struct GoirokuCase {
  const char* name;
  std::vector<std::string> arguments;  // "{dir}" is the fixture's folder
  std::string list;                    // the contents of {dir}/ym_user.csv
  int status;
  std::string err;  // "{dir}" likewise
  std::string out = "";
};

class GoirokuCommandTest : public ::testing::TestWithParam<GoirokuCase> {};

TEST_P(GoirokuCommandTest, ReportsWhatWentWrong) {
  const GoirokuCase& c = GetParam();
  const CommandFolder folder;
  folder.Write("ym_user.csv", c.list);
  const Outcome outcome = RunCommand(Goiroku(folder.Expand(c.arguments)));
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.out, c.out);
  EXPECT_EQ(outcome.err, folder.Expand(c.err));
}

const std::vector<std::string> kImport = {"import", "{dir}/ym_user.dic", "{dir}/ym_user.csv"};

INSTANTIATE_TEST_SUITE_P(
    Commands, GoirokuCommandTest,
    ::testing::Values(
        GoirokuCase{"Imports", kImport, "雨,ア'メ,0\n東京,トーキョー,7\n", 0, ""},
        GoirokuCase{"Checks", {"check", "東京", "トー'キョー", "0"}, "", 0, "", "OK\n"},
        GoirokuCase{"CheckRefuses", {"check", "東京", "トーキョー", "28"}, "", 1,
                    "goiroku: check: 314: 品詞コードの不正\n"},
        // Every wrong line of the list, by its 1-based number, whether the
        // reader or the entry check refused it.
        GoirokuCase{"EveryWrongLine", kImport,
                    "# 地名\n雨,ア'メ,0\n東京,トーキョー,77\r\n橋ハシ\n ,ア,0\n箸,ハシ,名詞\n", 1,
                    "goiroku: {dir}/ym_user.csv:3: 314: 品詞コードの不正\n"
                    "goiroku: {dir}/ym_user.csv:4: 300: 表記の後に ',' が無い\n"
                    "goiroku: {dir}/ym_user.csv:5: 301: 表記がない\n"
                    "goiroku: {dir}/ym_user.csv:6: 314: 品詞コードの不正\n"},
        // A file the command cannot open is named, with the system's reason.
        GoirokuCase{"NoList", {"import", "{dir}/ym_user.dic", "{dir}/none.csv"}, "", 1,
                    "goiroku: {dir}/none.csv: 501: ym_user.csv がOpen(r)できない"
                    " (No such file or directory)\n"},
        GoirokuCase{"NoSystemDictionary", {"import", "{dir}/none/ym_user.dic", "{dir}/ym_user.csv"},
                    "雨,ア'メ,0\n", 1,
                    "goiroku: {dir}/none/ymdic.bin: 201: システム辞書(ymdic.bin)が無いかOpen出来ない"
                    " (No such file or directory)\n"},
        GoirokuCase{"WrongDictionaryName", {"import", "{dir}/user.dic", "{dir}/ym_user.csv"}, "", 1,
                    "goiroku: {dir}/user.dic: 100: ym_user.dic以外のユーザ辞書のファイル名が指定された\n"},
        GoirokuCase{"UnknownCommand", {"compile"}, "", 2,
                    "goiroku: compile: unknown command; expected import, export or check\n"},
        GoirokuCase{"ImportWithoutList", {"import", "{dir}/ym_user.dic"}, "", 2,
                    "goiroku: import: expected DIC CSV\n"},
        GoirokuCase{"ExportWithTooMuch", {"export", "a", "b", "c"}, "", 2,
                    "goiroku: export: expected DIC CSV\n"},
        GoirokuCase{"CheckWithoutPos", {"check", "東京", "トーキョー"}, "", 2,
                    "goiroku: check: expected SURFACE READING POS\n"},
        GoirokuCase{"PosNotANumber", {"check", "東京", "トーキョー", "名詞"}, "", 2,
                    "goiroku: check: 名詞: expected a number\n"},
        GoirokuCase{"Version", {"--version"}, "", 0, "", "goiroku " YOMIRAN_VERSION "\n"}),
    [](const ::testing::TestParamInfo<GoirokuCase>& info) { return info.param.name; });

TEST(GoirokuFilesTest, NoDictionaryFileIsWaitedOnAndNoFileItReadsIsWrittenOver) {
  const CommandFolder folder;
  folder.Write("ym_user.csv", "雨,ア'メ,0\n");
  ASSERT_EQ(RunCommand(Goiroku(folder.Expand(kImport))).status, 0);
  const std::string dictionary = testing::ReadFile(folder.File("ym_user.dic"));
  // FIFOs that no one ever writes: a command that opened one to read would
  // wait for ever.
  for (const char* name : {"user", "system"})
    ASSERT_EQ(mkdir(folder.File(name).c_str(), 0755), 0);
  ASSERT_EQ(symlink("../ymdic.bin", folder.File("user/ymdic.bin").c_str()), 0);
  ASSERT_EQ(mkfifo(folder.File("user/ym_user.dic").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(folder.File("system/ymdic.bin").c_str(), 0644), 0);
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {"a FIFO as ym_user.dic", {"export", "{dir}/user/ym_user.dic", "{dir}/out.csv"},
       "{dir}/user/ym_user.dic: not a regular file\n"
       "goiroku: {dir}/user/ym_user.dic: 401: ym_user.dic ファイルが読めない\n"},
      {"a FIFO as ymdic.bin", {"import", "{dir}/system/ym_user.dic", "{dir}/ym_user.csv"},
       "{dir}/system/ymdic.bin: not a regular file\n"
       "goiroku: {dir}/system/ymdic.bin: 201: システム辞書(ymdic.bin)が無いかOpen出来ない\n"},
      {"export over its dictionary", {"export", "{dir}/ym_user.dic", "{dir}/ym_user.dic"},
       "goiroku: {dir}/ym_user.dic: 500: ym_user.csv がOpen(w)できない\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunCommand(Goiroku(folder.Expand(c.arguments)));
    EXPECT_EQ(outcome.status, 1) << c.name;
    EXPECT_EQ(outcome.err, folder.Expand(c.err)) << c.name;
  }
  EXPECT_EQ(testing::ReadFile(folder.File("ym_user.dic")), dictionary);
}

TEST(GoirokuHelpTest, ShowsTheWordListFormatOnStandardOutput) {
  const Outcome help = RunCommand(Goiroku({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: goiroku import DIC CSV\n", 0), 0u) << help.out;
  for (const char* part : {"one word a line: SURFACE,READING,POS.", "  雨,ア'メ,0\n",
                           "lines that begin with #", "   0 名詞 (common noun)\n",
                           "  27 間投詞 (filler)\n"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  // Without arguments the usage is shown too, as a wrong command line.
  const Outcome bare = RunCommand(Goiroku({}));
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, help.out);
}

// A word imported with goiroku is read by yomiran from the same folder, and
// matches the texts that look like what the user wrote: letters in either
// width, a run of three or more in any case.
TEST(GoirokuImportTest, ImportedWordsReachTheConverter) {
  const CommandFolder folder;
  // As Windows Notepad writes it: a byte-order mark and CR LF.
  folder.Write("ym_user.csv",
               "\xEF\xBB\xBF仮名,カ'ナ,0\r\nAtCoder,ア'ット,5\r\nＧｏ,ゴ'ー,5\r\n");
  ASSERT_EQ(RunCommand(Goiroku(folder.Expand(kImport))).status, 0);
  const std::pair<const char*, const char*> cases[] = {
      {"仮名", "カ'ナ\n"},   {"AtCoder", "ア'ット\n"}, {"ＡｔＣｏｄｅｒ", "ア'ット\n"},
      {"ATCODER", "ア'ット\n"}, {"Go", "ゴ'ー\n"},      {"Ｇｏ", "ゴ'ー\n"},
  };
  for (const auto& [text, reading] : cases) {
    const Outcome outcome = RunCommand({YOMIRAN_COMMAND, "--dic", folder.path(), text});
    EXPECT_EQ(outcome.status, 0) << text;
    EXPECT_EQ(outcome.out, reading) << text;
  }
}

}  // namespace
}  // namespace yomiran
