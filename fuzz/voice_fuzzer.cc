// A voice file that the check takes must load and speak without harm: the
// input is written as a voice file, and when CheckVoiceFile takes it, HTS
// Engine loads it and synthesizes one short utterance.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "speech/synthesizer.h"
#include "speech/voice_check.h"
#include "tests/speech/speech_labels.h"

namespace {

std::string VoicePath() {
  char pattern[] = "/tmp/yomiran-voice-fuzz-XXXXXX";
  const int descriptor = mkstemp(pattern);
  if (descriptor < 0) std::abort();
  close(descriptor);
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = VoicePath();
  static const std::vector<std::string> labels =
      yomiran::testing::UtteranceLabels({{{{"h", "a"}, {"sh", "i"}}, 1}});
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!yomiran::CheckVoiceFile(file, &error)) return 0;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
  std::fclose(out);
  yomiran::Synthesizer synthesizer;
  if (!synthesizer.LoadVoice(path, &error)) return 0;
  yomiran::Speech speech;
  synthesizer.Synthesize(labels, &speech, &error);
  return 0;
}
