// Speech from full-context labels through HTS Engine and an HTS voice.
//
// A Synthesizer owns one HTS Engine with its voice; it synthesizes one text
// at a time and is not to be shared between threads (make one a thread).
// Voices and labels from outside are checked before the engine reads them:
// a damaged voice file or a malformed label gives an error, never a crash.
#ifndef YOMIRAN_SPEECH_SYNTHESIZER_H_
#define YOMIRAN_SPEECH_SYNTHESIZER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yomiran {

// One phoneme of the synthesized speech: the label it came from and where
// it lies, in seconds from the start.
struct PhonemeTiming {
  std::string phoneme;  // the label's centre phoneme (p3): a, ky, N, pau, sil...
  double start = 0;
  double end = 0;
};

struct Speech {
  int sampleRate = 0;
  std::vector<int16_t> samples;  // mono
  std::vector<PhonemeTiming> phonemes;
  // The fundamental frequency of every frame in Hz, 0 where unvoiced; a
  // frame lasts framePeriod samples.
  std::vector<double> f0;
  int framePeriod = 0;
};

class Synthesizer {
 public:
  Synthesizer();
  ~Synthesizer();
  Synthesizer(const Synthesizer&) = delete;
  Synthesizer& operator=(const Synthesizer&) = delete;

  // Loads the voice file at path (checked first). Returns false with the
  // reason in *error; the synthesizer then has no voice.
  bool LoadVoice(const std::string& path, std::string* error);

  // Synthesizes labels, one full-context label a line (CheckFullContextLabel);
  // at least one. Returns false with the reason (the line at fault) in
  // *error when there is no voice, a label is malformed or the engine fails.
  bool Synthesize(const std::vector<std::string>& labels, Speech* speech, std::string* error);

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

// The installed voice of Debian's hts-voice-nitech-jp-atr503-m001.
extern const char kDefaultVoicePath[];

// The voice to use: path when it is not empty, else $YOMIRAN_VOICE when set
// and not empty, else kDefaultVoicePath.
std::string ChooseVoicePath(const std::string& path);

// The samples as a RIFF WAVE file: 16-bit PCM, mono.
std::string WaveFile(const Speech& speech);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_SYNTHESIZER_H_
