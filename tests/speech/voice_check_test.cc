/*
 * The tests take the installed voice file as a string, damage one spot of it per case and compare
 * the exact message that CheckVoiceFile gives. The fixture reads the file before each test, and
 * Changed() returns an edited copy, so voice_ itself stays whole. The last test takes the same
 * damage through Synthesizer::LoadVoice and ends by asking for speech with no voice loaded.
 */
#include "speech/voice_check.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "base/file_reader.h"
#include "speech/synthesizer.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

class VoiceCheckTest : public ::testing::Test {
 protected:
  // ReadFile gives "<missing>" for a file it cannot read. A skip in SetUp also keeps the test body
  // from running, so a machine without the voice reports skipped tests, not failed ones.
  void SetUp() override {
    voice_ = testing::ReadFile(kDefaultVoicePath);
    if (voice_ == "<missing>") GTEST_SKIP() << "no voice: scripts/install-voice";
  }

  // The voice with the first occurrence of from in its header replaced.
  std::string Changed(const std::string& from, const std::string& to) const {
    std::string file = voice_;
    // If from is absent, at is npos, which is larger than any position, so the check fails and
    // prints from. It also fails if the text first occurs after the header.
    const size_t at = file.find(from);
    EXPECT_LT(at, file.find("[DATA]")) << from;
    return file.replace(at, from.size(), to);
  }

  std::string voice_;
};

TEST_F(VoiceCheckTest, TakesTheInstalledVoice) {
  std::string error;
  EXPECT_TRUE(CheckVoiceFile(voice_, &error)) << error;
}

TEST_F(VoiceCheckTest, RefusesADamagedHeaderOrData) {
  // The 7 is the length of "[DATA]\n", so data is the offset of the first data byte. With 1000
  // bytes kept after it, DURATION_PDF:0-9803 points past the end.
  const size_t data = voice_.find("[DATA]\n") + 7;
  struct Case {
    std::string file;
    const char* error;
  };
  const Case cases[] = {
      {voice_.substr(0, 300), "not a voice file: no [DATA] line"},
      {voice_.substr(0, data + 1000), "DURATION_PDF is \"0-9803\", not inside the data"},
      {Changed("NUM_STATES:5", "NUM_STATES:0"), "NUM_STATES is \"0\""},
      {Changed("NUM_STATES:5", "NUM_STATES:5000"), "NUM_STATES is \"5000\""},
      {Changed("FRAME_PERIOD:240", "FRAME_PERIOD:x"), "FRAME_PERIOD is \"x\""},
      {Changed("NUM_STREAMS:3", "NUM_STREAMS:2"),
       "STREAM_TYPE names 3 streams, NUM_STREAMS 2"},
      {Changed("VECTOR_LENGTH[LF0]", "VECTOR_2ENGTH[LF0]"), "the header lacks VECTOR_LENGTH[LF0]"},
      {Changed("IS_MSD[LF0]:1", "IS_MSD[LF0]:7"), "IS_MSD[LF0] is \"7\""},
      {Changed("DURATION_PDF:0-9803", "DURATION_PDF:0-99999999"),
       "DURATION_PDF is \"0-99999999\", not inside the data"},
      {Changed("DURATION_PDF:0-9803", "DURATION_PDF:9803-0"),
       "DURATION_PDF is \"9803-0\", not inside the data"},
      {Changed("STREAM_WIN[MCP]:40880-40885,", "STREAM_WIN[MCP]:"),
       "STREAM_WIN[MCP] is \"40886-40900,40901-40915\", not inside the data"},
      {Changed("COMMENT:", "COMMENT:a\nCOMMENT:b"), "the header gives [GLOBAL]COMMENT twice"},
      {Changed("COMMENT:", "UNKNOWN:1\nCOMMENT:"),
       "the header holds [GLOBAL]UNKNOWN, which is no key of a voice"},
      {Changed("[STREAM]\n", "[STREAM]\nno colon\n"),
       "the header line \"no colon\" is not KEY:VALUE"},
  };
  // Comparing the whole message shows that the check stopped at the intended damage and not at
  // some other fault of the same file.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CheckVoiceFile(c.file, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(VoiceCheckTest, SynthesizerRefusesADamagedVoiceAndKeepsNoVoice) {
  testing::TempFolder folder;
  folder.Write("bad.htsvoice", Changed("NUM_STATES:5", "NUM_STATES:0"));
  // One synthesizer takes all three failed loads in turn, so the last check covers the state they
  // leave behind together.
  Synthesizer synthesizer;
  std::string error;
  EXPECT_FALSE(synthesizer.LoadVoice(folder.File("bad.htsvoice"), &error));
  EXPECT_EQ(error, folder.File("bad.htsvoice") +
                       ": not a voice HTS Engine can load: NUM_STATES is \"0\"");
  EXPECT_FALSE(synthesizer.LoadVoice(folder.File("none.htsvoice"), &error));
  EXPECT_EQ(error, folder.File("none.htsvoice") + ": " +
                       ReadFailureCause(FileReadResult::kNoFile, ENOENT));
  // A FIFO is refused at once, never waited on.
  ASSERT_EQ(mkfifo(folder.File("fifo.htsvoice").c_str(), 0600), 0);
  // Nothing opens the FIFO for writing, so a plain blocking open for reading would hang the test
  // here.
  EXPECT_FALSE(synthesizer.LoadVoice(folder.File("fifo.htsvoice"), &error));
  EXPECT_EQ(error, folder.File("fifo.htsvoice") + ": " +
                       ReadFailureCause(FileReadResult::kNotRegular, 0));
  Speech speech;
  EXPECT_FALSE(synthesizer.Synthesize({"x"}, &speech, &error));
  EXPECT_EQ(error, "no voice is loaded");
}

}  // namespace
}  // namespace yomiran
