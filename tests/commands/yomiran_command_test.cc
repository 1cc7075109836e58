// The yomiran command: its options and their errors, its output formats,
// spoken numbers, lines that fail alone, the order of its output on several
// threads, and its use as a coprocess.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/commands/child_process.h"
#include "tests/commands/command_fixture.h"

namespace yomiran {
namespace {

using testing::ChildProcess;
using testing::CommandFolder;
using testing::Outcome;
using testing::RunCommand;

// Puts the program in front of its arguments, giving the whole command line that RunCommand and
// ChildProcess take. The vector comes by value, so the insertion changes this copy and a caller
// may reuse its own list.
std::vector<std::string> Yomiran(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), YOMIRAN_COMMAND);
  return arguments;
}

// One run of the command and what it must give back. name becomes the end of the test's name, so
// it holds letters and digits alone and must be unique within its suite. out and err are compared
// whole: an empty string means that nothing may be written there, and a reworded message breaks
// its case.
struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;  // "{dir}" is the fixture's folder
  std::string input;
  int status;
  std::string out;
  std::string err;  // "{dir}" likewise
};

class YomiranCommandTest : public ::testing::TestWithParam<CommandCase> {};

// Both suites below run through this body, each case with a folder object of its own. {dir} is
// replaced by that folder in the arguments and in the expected messages; input and out are used as
// they stand, so {dir} would stay literal there.
TEST_P(YomiranCommandTest, WritesItsLinesAndMessages) {
  const CommandCase& c = GetParam();
  const CommandFolder folder;
  const Outcome outcome = RunCommand(Yomiran(folder.Expand(c.arguments)), c.input);
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.out, c.out);
  EXPECT_EQ(outcome.err, folder.Expand(c.err));
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, YomiranCommandTest,
    ::testing::Values(
        CommandCase{"TextArguments", {"--dic", "{dir}", "漢字", "猫"}, "", 0, "カ'ンジ\nイヌ\n", ""},
        CommandCase{"LinesOfStandardInput", {"--dic", "{dir}"}, "漢字\n\n猫\r\n漢字", 0,
                    "カ'ンジ\n\nイヌ\nカ'ンジ\n", ""},
        CommandCase{"AttachedValues", {"--dic={dir}", "-j2", "猫"}, "", 0, "イヌ\n", ""},
        // id, text and fields that are not read; an id alone has no text.
        CommandCase{"Tsv", {"--dic", "{dir}", "--tsv"}, "a\t漢字\tカ'ンジ\nb\t猫\nc\n", 0,
                    "a\tカ'ンジ\nb\tイヌ\nc\t\n", ""},
        // -j after -- is a text (without analysis here), not an option.
        CommandCase{"TextsAfterDoubleDash", {"--dic", "{dir}", "--", "-j", "猫"}, "", 0,
                    "\nイヌ\n", ""},
        // A line that fails leaves its line empty; the others go on.
        CommandCase{"InvalidUtf8", {"--dic", "{dir}"}, "漢字\n猫\xFF\n猫\n", 1, "カ'ンジ\n\nイヌ\n",
                    "yomiran: line 2: not valid UTF-8 (byte 4)\n"},
        // The id goes back out as it came; fields after the text are not read.
        CommandCase{"InvalidUtf8InTsvText", {"--dic", "{dir}", "--tsv"},
                    "a\t\xE6\x9D\n\xFF\t猫\tnot read \xFF\n", 1, "a\t\n\xFF\tイヌ\n",
                    "yomiran: line 1: not valid UTF-8 (byte 3)\n"},
        CommandCase{"NulByte", {"--dic", "{dir}"}, std::string("猫\0猫\n猫\n", 12), 1,
                    "\nイヌ\n", "yomiran: line 1: holds a NUL byte (byte 4)\n"},
        CommandCase{"FormatKana", {"--dic", "{dir}", "--format", "kana", "漢字", "猫"}, "", 0,
                    "カンジ\nイヌ\n", ""},
        CommandCase{"FormatPhonemesOnThreads", {"--dic", "{dir}", "--format=phonemes", "-j", "2"},
                    "漢字\n猫\n", 0, "k a N j i\ni n u\n", ""},
        CommandCase{"FormatProsodyInTsv", {"--dic", "{dir}", "--tsv", "--format", "prosody"},
                    "a\t漢字\nb\t猫\n", 0, "a\t^ k a ] N j i $\nb\t^ i [ n u $\n", ""},
        CommandCase{"FormatJson", {"--dic", "{dir}", "--format", "json", "漢字"}, "", 0,
                    "{\"input\":\"漢字\",\"phonetic\":\"カ'ンジ\",\"phrases\":[{\"kana\":"
                    "\"カンジ\",\"phonemes\":[\"k\",\"a\",\"N\",\"j\",\"i\"],\"morae\":["
                    "{\"kana\":\"カ\",\"devoiced\":false},{\"kana\":\"ン\",\"devoiced\":false},"
                    "{\"kana\":\"ジ\",\"devoiced\":false}],\"accent\":1,\"mora_count\":3,"
                    "\"boundary\":\"none\",\"pause\":\"none\",\"numbers\":[]}],\"words\":["
                    "{\"surface\":\"漢字\",\"start\":0,\"end\":2,\"byte_start\":0,"
                    "\"byte_end\":6,\"pos\":[\"*\",\"*\",\"*\",\"*\"],\"ctype\":\"*\","
                    "\"cform\":\"*\",\"reading\":\"カンジ\",\"pron\":\"カンジ\",\"accent\":1,"
                    "\"mora_count\":3,\"phrase\":0,\"opens_phrase\":true,\"kind\":\"word\","
                    "\"base_form\":\"*\",\"dictionary_reading\":\"*\",\"chain_rule\":\"*\"}]}\n",
                    ""},
        // A text without words still has its (empty) list of them.
        CommandCase{"FormatJsonOfATextWithoutWords", {"--dic", "{dir}", "--format", "json", ""},
                    "", 0, "{\"input\":\"\",\"phonetic\":\"\",\"phrases\":[],\"words\":[]}\n",
                    ""},
        // The test dictionary names no parts of speech and keeps no base
        // forms or readings; the words tile the text, in tsv every word
        // line carries its text's id, and an empty line ends each text.
        CommandCase{"FormatWordsInTsv", {"--dic", "{dir}", "--tsv", "--format", "words"},
                    "a\t漢字猫\nb\t猫\n", 0,
                    "a\t漢字\t*,*,*,*,*,*\tカンジ\tカンジ\t1/3\tstart\tword\t*\t*\n"
                    "a\t猫\t*,*,*,*,*,*\tイヌ\tイヌ\t0/2\tjoin\tword\t*\t*\n\n"
                    "b\t猫\t*,*,*,*,*,*\tイヌ\tイヌ\t0/2\tstart\tword\t*\t*\n\n",
                    ""},
        // A text that fails in tsv is its id, then the empty line.
        CommandCase{"InvalidUtf8InTsvWords", {"--dic", "{dir}", "--tsv", "--format", "words"},
                    "a\t\xE6\x9D\nb\t猫\n", 1,
                    "a\t\n\n"
                    "b\t猫\t*,*,*,*,*,*\tイヌ\tイヌ\t0/2\tstart\tword\t*\t*\n\n",
                    "yomiran: line 1: not valid UTF-8 (byte 3)\n"},
        // A text without words is the empty line that ends a text, alone.
        CommandCase{"FormatWordsOfATextWithoutWords", {"--dic", "{dir}", "--format", "words"},
                    "猫\n\n猫\n", 0,
                    "猫\t*,*,*,*,*,*\tイヌ\tイヌ\t0/2\tstart\tword\t*\t*\n\n"
                    "\n"
                    "猫\t*,*,*,*,*,*\tイヌ\tイヌ\t0/2\tstart\tword\t*\t*\n\n",
                    ""},
        // Labels: one a phoneme, each carrying its text's id in tsv, an
        // empty line after each text (a text without morae has none).
        CommandCase{"FormatLabelsInTsv", {"--dic", "{dir}", "--tsv", "--format", "labels"},
                    "a\t猫\nb\t。\n", 0,
                    "a\txx^xx-sil+i=n/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
                    "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:2_2%0_xx_xx/H:xx_xx/I:xx-xx@xx+xx&xx-xx|xx+xx"
                    "/J:1_2/K:1+1-2\n"
                    "a\txx^sil-i+n=u/A:-1+1+2/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
                    "/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx"
                    "/K:1+1-2\n"
                    "a\tsil^i-n+u=sil/A:0+2+1/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
                    "/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx"
                    "/K:1+1-2\n"
                    "a\ti^n-u+sil=xx/A:0+2+1/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:xx_xx!xx_xx-xx"
                    "/F:2_2#0_xx@1_1|1_2/G:xx_xx%xx_xx_xx/H:xx_xx/I:1-2@1+1&1-1|1+2/J:xx_xx"
                    "/K:1+1-2\n"
                    "a\tn^u-sil+xx=xx/A:xx+xx+xx/B:xx-xx_xx/C:xx_xx+xx/D:xx+xx_xx/E:2_2!0_xx-xx"
                    "/F:xx_xx#xx_xx@xx_xx|xx_xx/G:xx_xx%xx_xx_xx/H:1_2/I:xx-xx@xx+xx&xx-xx|xx+xx"
                    "/J:xx_xx/K:1+1-2\n\n"
                    "b\t\n\n",
                    ""},
        // Without numbers, spoken numbers change nothing.
        CommandCase{"NumbersSpoken", {"--dic", "{dir}", "--numbers", "spoken", "漢字"}, "", 0,
                    "カ'ンジ\n", ""},
        CommandCase{"NumbersAsTags", {"--dic", "{dir}", "--numbers=tags", "猫"}, "", 0,
                    "イヌ\n", ""},
        CommandCase{"UserDictionaryFromAnyPath",
                    {"--dic", "{dir}", "--user-dic", "{dir}/elsewhere/words.dic", "仮名"}, "", 0,
                    "カナ\n", ""}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// Wrong arguments and dictionaries: named on standard error, status 2,
// nothing converted.
INSTANTIATE_TEST_SUITE_P(
    Refusals, YomiranCommandTest,
    ::testing::Values(
        CommandCase{"ThreadsZero", {"-j", "0"}, "", 2, "",
                    "yomiran: -j: expected a number from 1 to 256\n"},
        CommandCase{"ThreadsTooMany", {"-j257"}, "", 2, "",
                    "yomiran: -j: expected a number from 1 to 256\n"},
        CommandCase{"ThreadsNotANumber", {"-j", "2x"}, "", 2, "",
                    "yomiran: -j: expected a number from 1 to 256\n"},
        CommandCase{"ThreadsMissing", {"漢字", "-j"}, "", 2, "",
                    "yomiran: -j: expected a number from 1 to 256\n"},
        CommandCase{"FormatUnknown", {"--format", "ipa"}, "", 2, "",
                    "yomiran: --format: expected phonetic, kana, phonemes, prosody, json, words, "
                    "labels or timings\n"},
        CommandCase{"NumbersMissing", {"--numbers"}, "", 2, "",
                    "yomiran: --numbers: expected tags or spoken\n"},
        CommandCase{"NumbersUnknown", {"--numbers", "words"}, "", 2, "",
                    "yomiran: --numbers: expected tags or spoken\n"},
        CommandCase{"NumberTagsInKana", {"--numbers", "tags", "--format", "kana"}, "", 2, "",
                    "yomiran: --numbers: tags is for the phonetic format; the others speak "
                    "numbers\n"},
        CommandCase{"FolderMissing", {"--dic"}, "", 2, "", "yomiran: --dic: expected a folder\n"},
        CommandCase{"WaveFileMissing", {"--wav"}, "", 2, "", "yomiran: --wav: expected a file\n"},
        CommandCase{"WaveFileEmpty", {"-o", ""}, "", 2, "", "yomiran: -o: expected a file\n"},
        CommandCase{"VoiceWithoutSpeech", {"--voice", "{dir}/v.htsvoice", "漢字"}, "", 2, "",
                    "yomiran: --voice: the texts are spoken only with --wav or --format "
                    "timings\n"},
        CommandCase{"UserDictionaryEmpty", {"--user-dic="}, "", 2, "",
                    "yomiran: --user-dic: expected a file\n"},
        CommandCase{"UnknownOption", {"--dic", "{dir}", "-x", "漢字"}, "", 2, "",
                    "yomiran: -x: unknown option\n"},
        CommandCase{"ValueOnAFlag", {"--tsv=yes"}, "", 2, "",
                    "yomiran: --tsv: takes no value\n"},
        CommandCase{"TsvWithTexts", {"--dic", "{dir}", "--tsv", "漢字"}, "", 2, "",
                    "yomiran: --tsv: reads standard input; it takes no TEXT arguments\n"},
        CommandCase{"NoSystemDictionary", {"--dic", "{dir}/elsewhere", "漢字"}, "", 2, "",
                    "yomiran: {dir}/elsewhere/ymdic.bin: No such file or directory\n"},
        CommandCase{"DamagedSystemDictionary", {"--dic", "{dir}/damaged", "漢字"}, "", 2, "",
                    "yomiran: {dir}/damaged/ymdic.bin: 210: ymdic.bin is damaged: a section "
                    "is missing or misplaced\n"},
        CommandCase{"NoUserDictionary", {"--dic", "{dir}", "--user-dic", "{dir}/none.dic"}, "",
                    2, "", "yomiran: {dir}/none.dic: No such file or directory\n"},
        // Neither read until memory runs out nor waited on as a FIFO would be.
        CommandCase{"UserDictionaryNoFile", {"--dic", "{dir}", "--user-dic", "/dev/zero"}, "",
                    2, "", "yomiran: /dev/zero: not a regular file\n"},
        CommandCase{"DamagedUserDictionary",
                    {"--dic", "{dir}", "--user-dic", "{dir}/elsewhere/cut.dic", "漢字"}, "", 2, "",
                    "yomiran: {dir}/elsewhere/cut.dic: 322: the user dictionary is damaged\n"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST(YomiranCommandInfoTest, HelpAndVersionGoToStandardOutput) {
  // Without --help, -j 0 is refused with status 2, as the Refusals show; behind --help it must not
  // matter.
  const Outcome help = RunCommand(Yomiran({"--help", "-j", "0"}));
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match at the very start alone, so this tests a prefix; on failure
  // the whole text is printed.
  EXPECT_EQ(help.out.rfind("usage: yomiran [OPTION ...] [--] [TEXT ...]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("  --               ends the options"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = RunCommand(Yomiran({"--version"}));
  EXPECT_EQ(version.status, 0);
  // YOMIRAN_VERSION must be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.out, "yomiran " YOMIRAN_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

// The folder comes from --dic, else from YOMIRAN_DIC unless it is empty,
// else it is the build's dictionary.
TEST(YomiranCommandFolderTest, EnvironmentNamesTheFolderUnlessEmpty) {
  const CommandFolder folder;
  // The third argument sets variables for this run. No --dic is given, so イヌ has to come from the
  // folder named in the environment.
  const Outcome fromEnvironment =
      RunCommand(Yomiran({"猫"}), "", {"YOMIRAN_DIC=" + folder.path()});
  EXPECT_EQ(fromEnvironment.status, 0);
  EXPECT_EQ(fromEnvironment.out, "イヌ\n");

  // Had the variable won over --dic, the command would have looked in /nowhere and could not have
  // answered イヌ.
  const Outcome optionFirst =
      RunCommand(Yomiran({"--dic", folder.path(), "猫"}), "", {"YOMIRAN_DIC=/nowhere"});
  EXPECT_EQ(optionFirst.out, "イヌ\n");

  // This run names the build's folder outright. It shows whether there is a dictionary to test
  // with and gives the output that the run with the empty variable must match. If it fails, the
  // test is skipped here, after the checks above have run.
  const Outcome built = RunCommand(Yomiran({"--dic", YOMIRAN_SYSTEM_DICTIONARY_DIR, "猫"}));
  if (built.status != 0) GTEST_SKIP() << "no dictionary in " YOMIRAN_SYSTEM_DICTIONARY_DIR;
  const Outcome emptyIgnored = RunCommand(Yomiran({"猫"}), "", {"YOMIRAN_DIC="});
  EXPECT_EQ(emptyIgnored.status, 0) << emptyIgnored.err;
  EXPECT_EQ(emptyIgnored.out, built.out);
  // The fixture's reading must not turn up, or the match above would say nothing about the build's
  // dictionary.
  EXPECT_NE(emptyIgnored.out, "イヌ\n");
}

// Numbers of the built dictionary: tags by default, morae when spoken, and
// always spoken in the other formats.
TEST(YomiranCommandNumbersTest, SpokenNumbersTakeThePlaceOfTheirTags) {
  const Outcome tags = RunCommand(Yomiran({"--dic", YOMIRAN_SYSTEM_DICTIONARY_DIR, "５人の"}));
  // Status 2 is what a dictionary that cannot be opened gives, so it skips the test; status 1, a
  // failed line, goes on and fails the next check.
  if (tags.status == 2) GTEST_SKIP() << "no dictionary in " YOMIRAN_SYSTEM_DICTIONARY_DIR;
  EXPECT_EQ(tags.status, 0) << tags.err;
  // Only the start is compared, so the reading that the dictionary gives to the の behind the
  // number is left open.
  EXPECT_EQ(tags.out.rfind("<NUMK VAL=\"5\" COUNTER=\"にん\">", 0), 0u) << tags.out;
  const Outcome spoken = RunCommand(
      Yomiran({"--dic", YOMIRAN_SYSTEM_DICTIONARY_DIR, "--numbers", "spoken", "５人の"}));
  EXPECT_EQ(spoken.status, 0) << spoken.err;
  // The same number as morae: ゴ, ニ and ン, with the accent mark after the second.
  EXPECT_EQ(spoken.out.rfind("ゴニ'ン", 0), 0u) << spoken.out;
  EXPECT_EQ(spoken.out.find('<'), std::string::npos) << spoken.out;
  const Outcome prosody = RunCommand(
      Yomiran({"--dic", YOMIRAN_SYSTEM_DICTIONARY_DIR, "--format", "prosody", "５人の"}));
  EXPECT_EQ(prosody.status, 0) << prosody.err;
  // There is no --numbers here, yet the number is spoken. The accent agrees with ゴニ'ン: the pitch
  // rises at [ after the first mora and falls at ] after the second.
  EXPECT_EQ(prosody.out.rfind("^ g o [ n i ] N", 0), 0u) << prosody.out;
}

// The formats are rendered from the conversion's sentence, which knows the
// counter's word: 階 and 回 share a tag but are spoken apart.
TEST(YomiranCommandNumbersTest, CountersOfOneTagAreSpokenByTheirWord) {
  const Outcome kana = RunCommand(Yomiran(
      {"--dic", YOMIRAN_SYSTEM_DICTIONARY_DIR, "--format", "kana", "３階に", "３回目"}));
  if (kana.status == 2) GTEST_SKIP() << "no dictionary in " YOMIRAN_SYSTEM_DICTIONARY_DIR;
  EXPECT_EQ(kana.status, 0) << kana.err;
  EXPECT_EQ(kana.out, "サンガイニ。\nサンカイメ。\n");
}

TEST(YomiranCommandThreadsTest, OutputKeepsTheInputOrder) {
  const CommandFolder folder;
  const char* const texts[] = {"漢字", "猫", "", "猫\xFF", "漢字"};
  const char* const results[] = {"カ'ンジ", "イヌ", "", "", "カ'ンジ"};
  std::string input;
  std::string expected;
  std::string errors;
  for (int i = 0; i < 500; ++i) {
    input += std::string(texts[i % 5]) + "\n";
    expected += std::string(results[i % 5]) + "\n";
    if (i % 5 == 3)
      errors += "yomiran: line " + std::to_string(i + 1) + ": not valid UTF-8 (byte 4)\n";
  }
  // 256: more threads than any machine's processors.
  for (const char* threads : {"1", "3", "8", "256"}) {
    const Outcome outcome = RunCommand(Yomiran({"--dic", folder.path(), "-j", threads}), input);
    EXPECT_EQ(outcome.status, 1) << threads;
    // Compared whole, without printing 500 lines.
    EXPECT_TRUE(outcome.out == expected) << "-j " << threads;
    EXPECT_TRUE(outcome.err == errors) << "-j " << threads;
  }
}

// A program writes a line and reads its answer before it writes the next:
// every answer must come while standard input stays open.
TEST(YomiranCommandCoprocessTest, AnswersEachLineBeforeTheNextArrives) {
  const CommandFolder folder;
  struct Exchange {
    std::string line;
    std::string answer;
  };
  // The empty line and the invalid one need an answer as well, an empty line; a caller that waits
  // for one answer to each line would otherwise hang or fall out of step.
  const std::vector<Exchange> plain = {{"漢字", "カ'ンジ"}, {"猫", "イヌ"}, {"", ""}, {"猫\xFF", ""}};
  const std::vector<Exchange> tsv = {{"1\t漢字", "1\tカ'ンジ"}, {"2\t猫\tx", "2\tイヌ"}};
  // With four threads the command must not hold a line back until there is work for the other
  // three.
  for (const char* threads : {"1", "4"}) {
    for (const bool isTsv : {false, true}) {
      std::vector<std::string> arguments = {"--dic", folder.path(), "-j", threads};
      if (isTsv) arguments.push_back("--tsv");
      // Each pair of thread count and format gets a new process, four in all, so the exit status
      // checked at the end belongs to one list of exchanges.
      ChildProcess yomiran(Yomiran(arguments));
      for (const Exchange& exchange : isTsv ? tsv : plain) {
        // ASSERT and not EXPECT: once a line or an answer is lost, later answers would be compared
        // with the wrong lines.
        ASSERT_TRUE(yomiran.Write(exchange.line + "\n"));
        std::string answer;
        // The time limit turns an answer stuck in a buffer into a failure instead of a test that
        // never ends.
        ASSERT_TRUE(yomiran.ReadLine(std::chrono::seconds(10), &answer))
            << "no answer to " << exchange.line << " with -j " << threads;
        EXPECT_EQ(answer, exchange.answer);
      }
      // The outcome holds the output not yet read. It must be empty, since more output would mean
      // a second answer to some line.
      const Outcome outcome = yomiran.Finish();
      EXPECT_EQ(outcome.out, "");
      // The plain list holds one invalid line, so its run ends with 1; the TSV list has none and
      // ends with 0.
      EXPECT_EQ(outcome.status, isTsv ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace yomiran
