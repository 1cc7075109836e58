#include "speech/synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/speech/speech_labels.h"

namespace yomiran {
namespace {

using testing::TestPhrase;

class SynthesizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!synthesizer_.LoadVoice(kDefaultVoicePath, &error)) GTEST_SKIP() << error;
  }

  Speech Synthesize(const std::vector<TestPhrase>& phrases) {
    Speech speech;
    std::string error;
    EXPECT_TRUE(synthesizer_.Synthesize(testing::UtteranceLabels(phrases), &speech, &error))
        << error;
    return speech;
  }

  // The mean F0 of the voiced frames of a phoneme, 0 when none is voiced.
  static double MeanF0(const Speech& speech, const PhonemeTiming& phoneme) {
    const double framesPerSecond = static_cast<double>(speech.sampleRate) / speech.framePeriod;
    double sum = 0;
    int voiced = 0;
    for (size_t f = static_cast<size_t>(phoneme.start * framesPerSecond);
         f < static_cast<size_t>(phoneme.end * framesPerSecond) && f < speech.f0.size(); ++f) {
      if (speech.f0[f] > 0) {
        sum += speech.f0[f];
        ++voiced;
      }
    }
    return voiced == 0 ? 0 : sum / voiced;
  }

  static double Rms(const Speech& speech, double start, double end) {
    double sum = 0;
    size_t count = 0;
    for (size_t i = static_cast<size_t>(start * speech.sampleRate);
         i < static_cast<size_t>(end * speech.sampleRate) && i < speech.samples.size(); ++i) {
      sum += static_cast<double>(speech.samples[i]) * speech.samples[i];
      ++count;
    }
    return count == 0 ? 0 : std::sqrt(sum / count);
  }

  Synthesizer synthesizer_;
};

// ハシ: ha shi ga, a mora's vowel as its pitch.
const std::vector<std::vector<std::string>> kHashiga = {{"h", "a"}, {"sh", "i"}, {"g", "a"}};

TEST_F(SynthesizerTest, SpeechHasTheLengthAndLevelOfItsPhonemes) {
  const Speech speech = Synthesize({{kHashiga, 1}});
  EXPECT_EQ(speech.sampleRate, 48000);
  ASSERT_EQ(speech.phonemes.size(), 8u);  // sil h a sh i g a sil
  EXPECT_EQ(speech.phonemes.front().phoneme, "sil");
  EXPECT_EQ(speech.phonemes[1].phoneme, "h");
  EXPECT_DOUBLE_EQ(speech.phonemes.front().start, 0);
  for (size_t i = 1; i < speech.phonemes.size(); ++i) {
    EXPECT_DOUBLE_EQ(speech.phonemes[i].start, speech.phonemes[i - 1].end);
    EXPECT_GT(speech.phonemes[i].end, speech.phonemes[i].start);
  }
  const double seconds = static_cast<double>(speech.samples.size()) / speech.sampleRate;
  EXPECT_NEAR(seconds, speech.phonemes.back().end, 0.01);
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 2.0);
  // Voiced speech between the silences, loud enough to hear.
  EXPECT_GT(Rms(speech, speech.phonemes[1].start, speech.phonemes[6].end), 500);
}

TEST_F(SynthesizerTest, TheNucleusIsHigherThanTheMoraAfterIt) {
  // Each accented minimal pair: the vowel of the nucleus against the vowel
  // of the mora after it (phonemes 2, 4, 6 are a, i, a).
  for (const int accent : {1, 2}) {
    const Speech speech = Synthesize({{kHashiga, accent}});
    const double nucleus = MeanF0(speech, speech.phonemes[2 * accent]);
    const double after = MeanF0(speech, speech.phonemes[2 * accent + 2]);
    EXPECT_GT(nucleus, 0) << accent;
    EXPECT_GT(nucleus, after * std::pow(2.0, 1.0 / 12)) << "accent " << accent;
  }
}

TEST_F(SynthesizerTest, APauseIsSilent) {
  const Speech speech = Synthesize({{kHashiga, 1, true}, {kHashiga, 2}});
  const PhonemeTiming& pause = speech.phonemes[7];
  ASSERT_EQ(pause.phoneme, "pau");
  EXPECT_GT(pause.end - pause.start, 0.05);
  const double inside = Rms(speech, pause.start + 0.02, pause.end - 0.02);
  const double speechLevel = Rms(speech, speech.phonemes[1].start, speech.phonemes[6].end);
  EXPECT_LT(inside, speechLevel / 20);
}

TEST_F(SynthesizerTest, RefusesMalformedLabelsBeforeTheEngineSeesThem) {
  std::vector<std::string> labels = testing::UtteranceLabels({{kHashiga, 1}});
  labels[3] = "0 100 ";
  Speech speech;
  std::string error;
  EXPECT_FALSE(synthesizer_.Synthesize(labels, &speech, &error));
  EXPECT_EQ(error, "label 4: no \"^\" after field 1");
  EXPECT_FALSE(synthesizer_.Synthesize({}, &speech, &error));
  EXPECT_EQ(error, "no labels");
  // The synthesizer still works after a refusal.
  EXPECT_FALSE(Synthesize({{kHashiga, 0}}).samples.empty());
}

TEST(WaveFileTest, WritesA16BitMonoRiffFile) {
  Speech speech;
  speech.sampleRate = 16000;
  speech.samples = {0, 1, -1, 32767, -32768};
  const std::string wave = WaveFile(speech);
  ASSERT_EQ(wave.size(), 44u + 10u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wave.substr(36, 4), "data");
  EXPECT_EQ(wave.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
  EXPECT_EQ(static_cast<unsigned char>(wave[24]) | static_cast<unsigned char>(wave[25]) << 8,
            16000 & 0xFFFF);
}

TEST(ChooseVoicePathTest, ThePathThenTheEnvironmentThenTheInstalledVoice) {
  unsetenv("YOMIRAN_VOICE");
  EXPECT_EQ(ChooseVoicePath(""), kDefaultVoicePath);
  setenv("YOMIRAN_VOICE", "/v/env.htsvoice", 1);
  EXPECT_EQ(ChooseVoicePath(""), "/v/env.htsvoice");
  EXPECT_EQ(ChooseVoicePath("/v/given.htsvoice"), "/v/given.htsvoice");
  setenv("YOMIRAN_VOICE", "", 1);
  EXPECT_EQ(ChooseVoicePath(""), kDefaultVoicePath);
  unsetenv("YOMIRAN_VOICE");
}

}  // namespace
}  // namespace yomiran
