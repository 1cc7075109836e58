// The yomiran command speaking: the WAVE file of --wav, the timings format,
// the voice it speaks with, and what it refuses. Skipped where the build has
// no HTS Engine or the voice is not installed (scripts/install-voice).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/commands/child_process.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::CommandFolder;
using testing::Outcome;
using testing::ReadFile;
using testing::RunCommand;

constexpr char kVoice[] =
    "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

std::vector<std::string> Yomiran(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), YOMIRAN_COMMAND);
  return arguments;
}

uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

struct Timing {
  double start;
  double end;
  std::string phoneme;
};

// The timing lines of one text (up to its empty line) from *in.
std::vector<Timing> ReadTimings(std::istringstream* in) {
  std::vector<Timing> timings;
  std::string line;
  while (std::getline(*in, line) && !line.empty()) {
    std::istringstream fields(line);
    Timing timing;
    fields >> timing.start >> timing.end >> timing.phoneme;
    timings.push_back(timing);
  }
  return timings;
}

class YomiranSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!YOMIRAN_SPEECH_ENGINE) GTEST_SKIP() << "built without HTS Engine";
    struct stat status;
    if (stat(kVoice, &status) != 0) GTEST_SKIP() << "no voice at " << kVoice;
  }

  Outcome Run(std::vector<std::string> arguments, const std::string& input = "",
              const std::vector<std::string>& environment = {}) const {
    arguments.insert(arguments.begin(), {"--dic", folder_.path()});
    return RunCommand(Yomiran(arguments), input, environment);
  }

  CommandFolder folder_;
};

// Each text is spoken from silence to silence, its phonemes one after the
// other; the WAVE file holds the texts' speech one after the other.
TEST_F(YomiranSpeechTest, TimingsTileTheSpeechTheWaveFileHolds) {
  const Outcome timings = Run({"--format", "timings", "漢字", "猫"});
  ASSERT_EQ(timings.status, 0) << timings.err;
  EXPECT_EQ(timings.err, "");
  std::istringstream in(timings.out);
  double seconds = 0;
  for (const std::vector<std::string>& phonemes :
       {std::vector<std::string>{"sil", "k", "a", "N", "j", "i", "sil"},
        std::vector<std::string>{"sil", "i", "n", "u", "sil"}}) {
    const std::vector<Timing> text = ReadTimings(&in);
    ASSERT_EQ(text.size(), phonemes.size());
    EXPECT_EQ(text.front().start, 0);
    for (size_t i = 0; i < text.size(); ++i) {
      EXPECT_EQ(text[i].phoneme, phonemes[i]);
      EXPECT_GT(text[i].end, text[i].start) << i;
      if (i > 0) {
        EXPECT_EQ(text[i].start, text[i - 1].end) << i;
      }
    }
    seconds += text.back().end;
  }

  const std::string wave = folder_.File("speech.wav");
  folder_.Write("speech.wav", "what was there");
  const Outcome spoken = Run({"--wav", wave, "漢字", "猫"});
  ASSERT_EQ(spoken.status, 0) << spoken.err;
  EXPECT_EQ(spoken.out, "");  // no --format: the results are not written
  EXPECT_EQ(spoken.err, "");
  const std::string bytes = ReadFile(wave);
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(U32At(bytes, 24), 48000u);
  EXPECT_EQ(U32At(bytes, 40), bytes.size() - 44);
  EXPECT_NEAR((bytes.size() - 44) / 2 / 48000.0, seconds, 0.002);

  // The same file from several threads, and with the results asked for too.
  const std::string threaded = folder_.File("threaded.wav");
  const Outcome withResults = Run({"-o", threaded, "-j", "2", "--format", "kana"}, "漢字\n猫\n");
  ASSERT_EQ(withResults.status, 0) << withResults.err;
  EXPECT_EQ(withResults.out, "カンジ\nイヌ\n");
  EXPECT_TRUE(ReadFile(threaded) == bytes);
}

TEST_F(YomiranSpeechTest, TimingsInTsvCarryTheIdOnEveryLine) {
  const Outcome outcome = Run({"--tsv", "--format", "timings"}, "a\t猫\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream in(outcome.out);
  std::string line;
  size_t lines = 0;
  while (std::getline(in, line) && !line.empty()) {
    EXPECT_EQ(line.rfind("a\t", 0), 0u) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 5u);  // sil i n u sil
}

// A text that fails leaves the WAVE file as it was; so does a path that
// leads to a file the speech is made from.
TEST_F(YomiranSpeechTest, TheWaveFileIsWrittenWholeOrNotAtAll) {
  const std::string wave = folder_.File("speech.wav");
  folder_.Write("speech.wav", "what was there");
  const Outcome failed = Run({"--wav", wave}, "漢字\n猫\xFF\n猫\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "yomiran: line 2: not valid UTF-8 (byte 4)\nyomiran: " + wave +
                            ": not written, since not every text was spoken\n");
  EXPECT_EQ(ReadFile(wave), "what was there");

  folder_.Write("voice.htsvoice", ReadFile(kVoice));
  const std::string voice = folder_.File("voice.htsvoice");
  const Outcome overVoice = Run({"--voice", voice, "--wav", voice, "漢字"});
  EXPECT_EQ(overVoice.status, 2);
  EXPECT_EQ(overVoice.err, "yomiran: " + voice + ": the file being read (" + voice + ")\n");
  EXPECT_TRUE(ReadFile(voice) == ReadFile(kVoice));

  const std::string dictionary = folder_.File("ymdic.bin");
  const std::string before = ReadFile(dictionary);
  const Outcome overDictionary = Run({"--wav", dictionary, "漢字"});
  EXPECT_EQ(overDictionary.status, 2);
  EXPECT_TRUE(ReadFile(dictionary) == before);
}

// The voice: --voice, else YOMIRAN_VOICE; one that is missing or damaged
// stops the command before any text is converted.
TEST_F(YomiranSpeechTest, TheVoiceIsCheckedBeforeAnyText) {
  folder_.Write("cut.htsvoice", ReadFile(kVoice).substr(0, 4000));
  const std::string cut = folder_.File("cut.htsvoice");
  const std::string missing = folder_.File("none.htsvoice");
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string err;  // its start
  };
  const Case cases[] = {
      {{"--voice", missing, "--format", "timings", "猫"}, {},
       "yomiran: voice: " + missing + ": No such file or directory\n"},
      {{"--format", "timings", "猫"}, {"YOMIRAN_VOICE=" + missing},
       "yomiran: voice: " + missing + ": No such file or directory\n"},
      {{"--voice", cut, "--wav", folder_.File("x.wav"), "猫"}, {std::string("YOMIRAN_VOICE=") + kVoice},
       "yomiran: voice: " + cut + ": not a voice HTS Engine can load: "},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.arguments, "", c.environment);
    EXPECT_EQ(outcome.status, 2) << c.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind(c.err, 0), 0u) << outcome.err;
  }
  struct stat status;
  EXPECT_NE(stat(folder_.File("x.wav").c_str(), &status), 0);

  // YOMIRAN_VOICE names the voice when --voice does not; an empty one is
  // not taken.
  for (const std::string& environment :
       {std::string("YOMIRAN_VOICE=") + kVoice, std::string("YOMIRAN_VOICE=")}) {
    const Outcome outcome = Run({"--format", "timings", "猫"}, "", {environment});
    EXPECT_EQ(outcome.status, 0) << environment << ": " << outcome.err;
  }
}

}  // namespace
}  // namespace yomiran
