// Speech from full-context labels through HTS Engine and an HTS voice.
//
// A Synthesizer owns one HTS Engine with its voice; it synthesizes one text
// at a time and is not to be shared between threads (make one a thread).
// Voices and labels from outside are checked before the engine reads them:
// a damaged voice file or a malformed label gives an error, never a crash.
// A build without HTS Engine has a Synthesizer all the same, whose LoadVoice
// fails and says so.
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

// How the labels are spoken: the speed (durations divided by it) and the
// pitch moved by a number of half tones; each inside its limits below.
struct Voicing {
  double speed = 1.0;
  double halfTone = 0.0;
};
constexpr double kMinSpeed = 0.1;
constexpr double kMaxSpeed = 10.0;
constexpr double kMaxHalfTones = 24.0;  // up or down

// Whether voicing is inside its limits; when not, says which is out in
// *error.
bool CheckVoicing(const Voicing& voicing, std::string* error);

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
  // *error when there is no voice, a label is malformed, the voicing is out
  // of its limits or the engine fails.
  bool Synthesize(const std::vector<std::string>& labels, Speech* speech, std::string* error,
                  const Voicing& voicing = Voicing());

  // The sampling rate of the loaded voice; 0 without one.
  int sampleRate() const;

  // Whether this build has HTS Engine to synthesize with.
  static bool HasEngine();

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

// The installed voice of Debian's hts-voice-nitech-jp-atr503-m001.
extern const char kDefaultVoicePath[];

// The voice to use: path when it is not empty, else $YOMIRAN_VOICE when set
// and not empty, else kDefaultVoicePath.
std::string ChooseVoicePath(const std::string& path);

// Loads into synthesizer the voice ChooseVoicePath(path) chooses. On
// failure, *error says why; when the default voice was chosen and is not
// there, it also says how to install one or name another.
bool LoadChosenVoice(const std::string& path, Synthesizer* synthesizer, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_SYNTHESIZER_H_
