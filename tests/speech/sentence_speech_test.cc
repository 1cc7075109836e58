// Real sentences through the whole road, text to labels to speech, checked
// as a listener would hear them: their length and level, the pitch falling
// after each accent nucleus, silent pauses, and how speed and half tones
// change them. Skipped without the built dictionary or the installed voice.
#include "speech/sentence_speech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "converter/core/converter.h"
#include "notation/openjtalk_labels.h"
#include "tests/speech/speech_measures.h"

namespace yomiran {
namespace {

using testing::Rms;

// What a phoneme's label says of its mora: the phoneme, the mora's place in
// its accent phrase (A:a2, from 1) and the phrase's accent (F:f2, 0 flat);
// a pause or silence is in no phrase.
struct LabelledPhoneme {
  std::string phoneme;
  int mora = 0;
  int accent = 0;
  bool inPhrase = false;
};

// The text of label after the first after, up to a character of stop.
std::string FieldAfter(const std::string& label, const std::string& after, const char* stop) {
  const size_t from = label.find(after);
  if (from == std::string::npos) return std::string();
  const size_t start = from + after.size();
  return label.substr(start, label.find_first_of(stop, start) - start);
}

LabelledPhoneme ReadLabel(const std::string& label) {
  LabelledPhoneme out;
  out.phoneme = FieldAfter(label, "-", "+");
  const std::string a = FieldAfter(label, "/A:", "/");  // a1+a2+a3
  const std::string f = FieldAfter(label, "/F:", "#");  // f1_f2
  out.inPhrase = a.compare(0, 2, "xx") != 0;
  if (out.inPhrase) {
    out.mora = std::stoi(FieldAfter(a, "+", "+"));
    out.accent = std::stoi(FieldAfter(f, "_", "#"));
  }
  return out;
}

bool IsVoicedVowel(const std::string& phoneme) {
  return phoneme == "a" || phoneme == "i" || phoneme == "u" || phoneme == "e" ||
         phoneme == "o";
}

class SentenceSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileProblem problem;
    if (converter_.Open(DictionaryFiles{YOMIRAN_SYSTEM_DICTIONARY_DIR, ""}, &problem) != 0)
      GTEST_SKIP() << "no dictionary in " YOMIRAN_SYSTEM_DICTIONARY_DIR;
    converter_.set_words(true);
    std::string error;
    if (!synthesizer_.LoadVoice(kDefaultVoicePath, &error)) GTEST_SKIP() << error;
  }

  // The speech of text through SpeakSentence, and its labels.
  Speech Speak(const std::string& text, std::vector<std::string>* labels = nullptr,
               const Voicing& voicing = Voicing()) {
    Speech speech;
    std::string error;
    bool spoken = false;
    std::u16string input;
    AppendUtf16FromUtf8(text.data(), text.size(), &input);
    const int code = converter_.ConvertUtf8(text, [&](const std::u16string&) {
      spoken = SpeakSentence(input, converter_.sentence(), voicing, &synthesizer_, &speech,
                             &error);
      if (labels != nullptr) {
        EXPECT_TRUE(SentenceLabels(input, converter_.sentence(), labels, &error)) << error;
      }
      return 0;
    });
    EXPECT_EQ(code, 0) << text;
    EXPECT_TRUE(spoken) << text << ": " << error;
    return speech;
  }

  // The mean log F0 of the voiced frames of a phoneme; NaN when none is.
  static double MeanLogF0(const Speech& speech, const PhonemeTiming& phoneme) {
    const double framesPerSecond = static_cast<double>(speech.sampleRate) / speech.framePeriod;
    double sum = 0;
    int voiced = 0;
    for (size_t f = static_cast<size_t>(std::lround(phoneme.start * framesPerSecond));
         f < static_cast<size_t>(std::lround(phoneme.end * framesPerSecond)) &&
         f < speech.f0.size();
         ++f) {
      if (speech.f0[f] > 0) {
        sum += std::log(speech.f0[f]);
        ++voiced;
      }
    }
    return voiced == 0 ? std::nan("") : sum / voiced;
  }


  // The mean log F0 of all voiced frames.
  static double MeanLogF0(const Speech& speech) {
    return MeanLogF0(speech, PhonemeTiming{"", 0, speech.phonemes.back().end});
  }

  Converter converter_;
  Synthesizer synthesizer_;
};

TEST_F(SentenceSpeechTest, ASentenceIsSpokenFromSilenceToSilenceAtALevelOneHears) {
  const Speech speech = Speak("今日は良い天気です。");
  ASSERT_GE(speech.phonemes.size(), 3u);
  EXPECT_EQ(speech.sampleRate, 48000);
  EXPECT_EQ(speech.phonemes.front().phoneme, "sil");
  EXPECT_EQ(speech.phonemes.back().phoneme, "sil");
  for (size_t i = 1; i < speech.phonemes.size(); ++i)
    EXPECT_DOUBLE_EQ(speech.phonemes[i].start, speech.phonemes[i - 1].end) << i;
  const double seconds = static_cast<double>(speech.samples.size()) / speech.sampleRate;
  EXPECT_NEAR(seconds, speech.phonemes.back().end, 0.01);
  // Some 14 morae: a second or two.
  EXPECT_GT(seconds, 1.0);
  EXPECT_LT(seconds, 4.0);
  const double level =
      Rms(speech, speech.phonemes[1].start, speech.phonemes[speech.phonemes.size() - 2].end);
  EXPECT_GT(level, 500);
  EXPECT_LT(Rms(speech, 0, speech.phonemes.front().end * 0.8), level / 20);
}

// The pitch falls after the nucleus: its vowel is higher than the vowel of
// the mora after it in the same phrase, by a semitone or more; a flat
// phrase does not fall from its second mora on. ハ'シガ, ハシ'ガ and ハシガ
// differ in nothing else. A devoiced vowel has no pitch to compare.
TEST_F(SentenceSpeechTest, EachNucleusIsHigherThanTheMoraAfterIt) {
  const double semitone = std::log(2.0) / 12;
  struct Case {
    const char* text;
    int falls;  // nuclei that a voiced mora of their phrase follows
  };
  for (const Case& c : {Case{"箸が", 1}, Case{"橋が", 1}, Case{"端が", 0},
                        // オ'_チタ: the mora after the nucleus is devoiced.
                        Case{"箸が落ちた。", 1}, Case{"橋が落ちた。", 1}, Case{"端が落ちた。", 0},
                        Case{"雨の日に、赤い傘をさして歩いた。", 3}}) {
    std::vector<std::string> labels;
    const Speech speech = Speak(c.text, &labels);
    ASSERT_EQ(labels.size(), speech.phonemes.size()) << c.text;
    int falls = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
      const LabelledPhoneme here = ReadLabel(labels[i]);
      if (!here.inPhrase || !IsVoicedVowel(here.phoneme)) continue;
      const bool nucleus = here.accent != 0 && here.mora == here.accent;
      const bool flat = here.accent == 0 && here.mora >= 2;
      if (!nucleus && !flat) continue;
      // The vowel of the phrase's next mora, when it has one.
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const LabelledPhoneme next = ReadLabel(labels[j]);
        if (!next.inPhrase || (next.mora != here.mora && next.mora != here.mora + 1)) break;
        if (next.mora != here.mora + 1 || !IsVoicedVowel(next.phoneme)) continue;
        const double high = MeanLogF0(speech, speech.phonemes[i]);
        const double low = MeanLogF0(speech, speech.phonemes[j]);
        if (nucleus) {
          EXPECT_GT(high, low + semitone) << c.text << ": no fall after phoneme " << i;
          ++falls;
        } else {
          EXPECT_GT(low, high - semitone) << c.text << ": flat, but falls at phoneme " << j;
        }
        break;
      }
    }
    EXPECT_EQ(falls, c.falls) << c.text;
  }
}

TEST_F(SentenceSpeechTest, APauseIsSilent) {
  const Speech speech = Speak("箸が、橋が");
  const PhonemeTiming* pause = nullptr;
  for (const PhonemeTiming& phoneme : speech.phonemes)
    if (phoneme.phoneme == "pau") pause = &phoneme;
  ASSERT_NE(pause, nullptr);
  EXPECT_GT(pause->end - pause->start, 0.05);
  const double speechLevel = Rms(speech, speech.phonemes[1].start, pause->start);
  EXPECT_LT(Rms(speech, pause->start + 0.02, pause->end - 0.02), speechLevel / 20);
}

// Nothing to say: no samples, no phonemes, the voice's rate.
TEST_F(SentenceSpeechTest, AnEmptyTextIsNoSpeech) {
  const Speech speech = Speak("");
  EXPECT_TRUE(speech.samples.empty());
  EXPECT_TRUE(speech.phonemes.empty());
  EXPECT_EQ(speech.sampleRate, 48000);
}

// Twice the speed, half the length; twelve half tones up, twice the pitch.
// Each synthesis takes its own voicing: nothing adds up from the one before.
TEST_F(SentenceSpeechTest, SpeedAndHalfTonesChangeLengthAndPitch) {
  const Speech plain = Speak("橋が落ちた。");
  const Speech fast = Speak("橋が落ちた。", nullptr, Voicing{2.0, 0.0});
  EXPECT_NEAR(static_cast<double>(fast.samples.size()) / plain.samples.size(), 0.5, 0.05);
  for (int round = 0; round < 2; ++round) {
    const Speech higher = Speak("橋が落ちた。", nullptr, Voicing{1.0, 12.0});
    EXPECT_EQ(higher.samples.size(), plain.samples.size());
    EXPECT_NEAR(MeanLogF0(higher) - MeanLogF0(plain), std::log(2.0), 0.02) << round;
  }
  EXPECT_TRUE(Speak("橋が落ちた。").samples == plain.samples);
}

}  // namespace
}  // namespace yomiran
