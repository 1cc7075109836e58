// The synthesizer of a build without HTS Engine: it loads no voice, and
// says why.
#include "speech/synthesizer.h"

namespace yomiran {

struct Synthesizer::Engine {};

Synthesizer::Synthesizer() : engine_(std::make_unique<Engine>()) {}

Synthesizer::~Synthesizer() = default;

bool Synthesizer::LoadVoice(const std::string&, std::string* error) {
  *error = "this build has no speech: HTS Engine was not installed when it was built";
  return false;
}

bool Synthesizer::Synthesize(const std::vector<std::string>&, Speech* speech,
                             std::string* error, const Voicing&) {
  *speech = Speech();
  *error = "no voice is loaded";
  return false;
}

int Synthesizer::sampleRate() const { return 0; }

bool Synthesizer::HasEngine() { return false; }

}  // namespace yomiran
