// Labels that the check takes must speak without harm: the input, one
// label a line, is synthesized with the installed voice.
#include <cstdint>
#include <string>
#include <vector>

#include "speech/synthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static yomiran::Synthesizer synthesizer;
  static const bool loaded = [] {
    std::string error;
    return synthesizer.LoadVoice(yomiran::kDefaultVoicePath, &error);
  }();
  if (!loaded) return 0;
  std::vector<std::string> labels;
  std::string line;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      labels.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(data[i]));
    }
  }
  if (!line.empty()) labels.push_back(line);
  // Long utterances only slow the search down.
  if (labels.size() > 64) return 0;
  yomiran::Speech speech;
  std::string error;
  synthesizer.Synthesize(labels, &speech, &error);
  return 0;
}
