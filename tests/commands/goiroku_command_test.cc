// The goiroku command: its usage, the library's messages with the line where
// an import stopped reading the word list, and wrong command lines.
#include <gtest/gtest.h>

#include <string>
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
};

class GoirokuCommandTest : public ::testing::TestWithParam<GoirokuCase> {};

TEST_P(GoirokuCommandTest, ReportsWhatWentWrong) {
  const GoirokuCase& c = GetParam();
  const CommandFolder folder;
  folder.Write("ym_user.csv", c.list);
  const Outcome outcome = RunCommand(Goiroku(folder.Expand(c.arguments)));
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, folder.Expand(c.err));
}

const std::vector<std::string> kImport = {"import", "{dir}/ym_user.dic", "{dir}/ym_user.csv"};

INSTANTIATE_TEST_SUITE_P(
    Commands, GoirokuCommandTest,
    ::testing::Values(
        GoirokuCase{"Imports", kImport, "雨,ア'メ,0\n東京,トーキョー,7\n", 0, ""},
        GoirokuCase{"Checks", {"check", "東京", "トー'キョー", "0"}, "", 0, ""},
        GoirokuCase{"CheckRefuses", {"check", "東京", "トーキョー", "28"}, "", 1,
                    "goiroku: 314: 0:品詞コードの不正\n"},
        // Reading the list stopped: its line comes first. The library's
        // message keeps its own number.
        GoirokuCase{"ListStopsAtALine", kImport, "雨,ア'メ,0\n東京,トーキョー,7\n橋ハシ\n", 1,
                    "goiroku: {dir}/ym_user.csv:3: 300: 0:表記の後に ',' が無い\n"},
        GoirokuCase{"ListWithoutSurface", kImport, "雨,ア'メ,0\r\n,ア,0\n", 1,
                    "goiroku: {dir}/ym_user.csv:2: 301: 0:表記がない\n"},
        // The entry check refused a word that was read: its position is in
        // the library's message, and no line is named.
        GoirokuCase{"BlankSurfaceRead", kImport, "雨,ア'メ,0\n ,ア,0\n", 1,
                    "goiroku: 301: 1:表記がない\n"},
        GoirokuCase{"EntryRefused", kImport, "雨,ア'メ,0\n東京,トーキョー,77\n", 1,
                    "goiroku: 314: 1:品詞コードの不正\n"},
        GoirokuCase{"NoList", {"import", "{dir}/ym_user.dic", "{dir}/none.csv"}, "", 1,
                    "goiroku: 501: ym_user.csv がOpen(r)できない\n"},
        GoirokuCase{"NoCommand", {}, "", 2, "goiroku: expected import, export or check\n"},
        GoirokuCase{"UnknownCommand", {"compile"}, "", 2,
                    "goiroku: compile: unknown command; expected import, export or check\n"},
        GoirokuCase{"ImportWithoutList", {"import", "{dir}/ym_user.dic"}, "", 2,
                    "goiroku: import: expected DIC CSV\n"},
        GoirokuCase{"ExportWithTooMuch", {"export", "a", "b", "c"}, "", 2,
                    "goiroku: export: expected DIC CSV\n"},
        GoirokuCase{"CheckWithoutPos", {"check", "東京", "トーキョー"}, "", 2,
                    "goiroku: check: expected SURFACE READING POS\n"},
        GoirokuCase{"PosNotANumber", {"check", "東京", "トーキョー", "名詞"}, "", 2,
                    "goiroku: check: 名詞: expected a number\n"}),
    [](const ::testing::TestParamInfo<GoirokuCase>& info) { return info.param.name; });

TEST(GoirokuHelpTest, ShowsTheWordListFormatOnStandardOutput) {
  const Outcome help = RunCommand(Goiroku({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: goiroku import DIC CSV\n", 0), 0u) << help.out;
  for (const char* part : {"one word a line: SURFACE,READING,POS.", "  雨,ア'メ,0\n",
                           "   0 名詞\n", "  27 間投詞\n"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// A word imported with goiroku is read by yomiran from the same folder.
TEST(GoirokuImportTest, ImportedWordsReachTheConverter) {
  const CommandFolder folder;
  folder.Write("ym_user.csv", "仮名,カ'ナ,0\n");
  ASSERT_EQ(RunCommand(Goiroku(folder.Expand(kImport))).status, 0);
  const Outcome outcome = RunCommand({YOMIRAN_COMMAND, "--dic", folder.path(), "仮名"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "カ'ナ\n");
}

}  // namespace
}  // namespace yomiran
