/*
 * Drives the synthesizer with hand-made accent phrases and measures the speech that comes out. The
 * fixture loads the default voice before each of its tests; its Synthesize helper turns phrases
 * into labels and labels into a Speech, whose phoneme times then pick the samples or F0 frames to
 * measure. The tests of voicing limits and of the voice path stand outside the fixture, so they
 * run even when no voice can be loaded.
 */
#include "speech/synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/speech/speech_labels.h"
#include "tests/speech/speech_measures.h"

namespace yomiran {
namespace {

using testing::Rms;
using testing::TestPhrase;

class SynthesizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A skip in SetUp also keeps the test body from running, so no body works without a voice.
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
    // One F0 value covers framePeriod samples. At 48000 samples a second and a period of, say, 240
    // there are 200 frames a second, and a phoneme from 0.25 to 0.5 s covers frames 50 to 99.
    const double framesPerSecond = static_cast<double>(speech.sampleRate) / speech.framePeriod;
    double sum = 0;
    int voiced = 0;
    for (size_t f = static_cast<size_t>(phoneme.start * framesPerSecond);
         f < static_cast<size_t>(phoneme.end * framesPerSecond) && f < speech.f0.size(); ++f) {
      // Unvoiced frames hold no pitch; counting their zeros would pull the mean down.
      if (speech.f0[f] > 0) {
        sum += speech.f0[f];
        ++voiced;
      }
    }
    return voiced == 0 ? 0 : sum / voiced;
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
  // The samples and the phoneme times must agree on the length to within 10 ms.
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
    // Phoneme 0 is sil and each mora has two phonemes, so the vowel of mora n is at 2n: accent 2
    // compares phonemes 4 and 6.
    const double nucleus = MeanF0(speech, speech.phonemes[2 * accent]);
    const double after = MeanF0(speech, speech.phonemes[2 * accent + 2]);
    // Rules out a nucleus without voiced frames, for which MeanF0 gives 0.
    EXPECT_GT(nucleus, 0) << accent;
    // The factor is one semitone, about 1.059: against 200 Hz after it, the nucleus must lie above
    // about 212 Hz.
    EXPECT_GT(nucleus, after * std::pow(2.0, 1.0 / 12)) << "accent " << accent;
  }
}

TEST_F(SynthesizerTest, APauseIsSilent) {
  const Speech speech = Synthesize({{kHashiga, 1, true}, {kHashiga, 2}});
  // The first sil and the six phonemes of the first phrase take 0 to 6.
  const PhonemeTiming& pause = speech.phonemes[7];
  ASSERT_EQ(pause.phoneme, "pau");
  EXPECT_GT(pause.end - pause.start, 0.05);
  // Leaves out 20 ms at each end, where the neighbouring sounds may still be heard. The check
  // above for more than 50 ms ensures that over 10 ms remain.
  const double inside = Rms(speech, pause.start + 0.02, pause.end - 0.02);
  const double speechLevel = Rms(speech, speech.phonemes[1].start, speech.phonemes[6].end);
  EXPECT_LT(inside, speechLevel / 20);
}

TEST_F(SynthesizerTest, RefusesMalformedLabelsBeforeTheEngineSeesThem) {
  std::vector<std::string> labels = testing::UtteranceLabels({{kHashiga, 1}});
  // Two times with an empty label after them. The error counts labels from 1, so index 3 is
  // reported as label 4.
  labels[3] = "0 100 ";
  Speech speech;
  std::string error;
  EXPECT_FALSE(synthesizer_.Synthesize(labels, &speech, &error));
  EXPECT_EQ(error, "label 4: no \"^\" after field 1");
  EXPECT_FALSE(synthesizer_.Synthesize({}, &speech, &error));
  EXPECT_EQ(error, "no labels");
  // The labels are good here, so the speed of 0 alone causes the refusal.
  EXPECT_FALSE(synthesizer_.Synthesize(testing::UtteranceLabels({{kHashiga, 1}}), &speech,
                                       &error, Voicing{0.0, 0.0}));
  EXPECT_EQ(error, "the speed is not from 0.1 to 10");
  // The synthesizer still works after a refusal.
  EXPECT_FALSE(Synthesize({{kHashiga, 0}}).samples.empty());
}

// Out of the limits, and NaN, which no comparison takes.
TEST(CheckVoicingTest, TakesSpeedAndHalfTonesInsideTheirLimits) {
  struct Case {
    Voicing voicing;
    const char* error;  // empty: taken
  };
  // The outermost values 0.1, 10, -24 and 24 are themselves taken.
  const Case cases[] = {
      {{1.0, 0.0}, ""},
      {{0.1, -24.0}, ""},
      {{10.0, 24.0}, ""},
      {{0.09, 0.0}, "the speed is not from 0.1 to 10"},
      {{10.5, 0.0}, "the speed is not from 0.1 to 10"},
      {{std::nan(""), 0.0}, "the speed is not from 0.1 to 10"},
      {{1.0, -24.5}, "the half tones are not from -24 to 24"},
      {{1.0, std::nan("")}, "the half tones are not from -24 to 24"},
  };
  for (const Case& c : cases) {
    std::string error;
    // An empty expected text stands for success, which must also leave error empty.
    EXPECT_EQ(CheckVoicing(c.voicing, &error), c.error[0] == '\0') << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ChooseVoicePathTest, ThePathThenTheEnvironmentThenTheInstalledVoice) {
  // The variable belongs to the whole process: it is cleared first so that a value from the shell
  // cannot decide the first check, and again at the end for the tests that follow.
  unsetenv("YOMIRAN_VOICE");
  EXPECT_EQ(ChooseVoicePath(""), kDefaultVoicePath);
  setenv("YOMIRAN_VOICE", "/v/env.htsvoice", 1);
  EXPECT_EQ(ChooseVoicePath(""), "/v/env.htsvoice");
  EXPECT_EQ(ChooseVoicePath("/v/given.htsvoice"), "/v/given.htsvoice");
  // A variable that is set but empty counts as not set.
  setenv("YOMIRAN_VOICE", "", 1);
  EXPECT_EQ(ChooseVoicePath(""), kDefaultVoicePath);
  unsetenv("YOMIRAN_VOICE");
}

}  // namespace
}  // namespace yomiran
