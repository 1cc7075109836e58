/*
 * Checks what WaveFile and TimingLines write for small hand-made Speech values, without any
 * synthesis.
 */
#include "speech/speech_output.h"

#include <gtest/gtest.h>

#include <string>

namespace yomiran {
namespace {

TEST(WaveFileTest, WritesA16BitMonoRiffFile) {
  Speech speech;
  speech.sampleRate = 16000;
  speech.samples = {0, 1, -1, 32767, -32768};
  const std::string wave = WaveFile(speech);
  // A 44-byte header, then five samples of two bytes.
  ASSERT_EQ(wave.size(), 44u + 10u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wave.substr(36, 4), "data");
  // The length is given because the bytes include zeros. Low bytes come first: 32767 is ff 7f.
  EXPECT_EQ(wave.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
  EXPECT_EQ(static_cast<unsigned char>(wave[24]) | static_cast<unsigned char>(wave[25]) << 8,
            16000 & 0xFFFF);
}

// One line a phoneme, milliseconds rounded, no line end after the last.
TEST(TimingLinesTest, OneLineAPhonemeWithItsStartAndEnd) {
  Speech speech;
  // The odd tenths of a millisecond test the rounding: 0.4354 becomes 0.435.
  speech.phonemes = {{"sil", 0, 0.31}, {"ky", 0.31, 0.4354}, {"pau", 0.4354, 1.0004}};
  EXPECT_EQ(TimingLines(speech), "0.000\t0.310\tsil\n0.310\t0.435\tky\n0.435\t1.000\tpau");
  EXPECT_EQ(TimingLines(Speech()), "");
}

}  // namespace
}  // namespace yomiran
