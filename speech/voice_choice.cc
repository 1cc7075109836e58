// The voice a synthesizer loads and the limits of how it speaks: what
// needs no engine, the same in every build.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/file_reader.h"
#include "speech/synthesizer.h"

namespace yomiran {

// A const at namespace scope is local to its file by default; the extern declaration in
// synthesizer.h gives this one external linkage.
const char kDefaultVoicePath[] =
    "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

std::string ChooseVoicePath(const std::string& path) {
  if (!path.empty()) return path;
  const char* environment = std::getenv("YOMIRAN_VOICE");
  // Set but empty counts as unset.
  if (environment != nullptr && environment[0] != '\0') return environment;
  return kDefaultVoicePath;
}

bool LoadChosenVoice(const std::string& path, Synthesizer* synthesizer, std::string* error) {
  const std::string chosen = ChooseVoicePath(path);
  if (synthesizer->LoadVoice(chosen, error)) return true;
  // The install hint fits only when the file is the cause: without an engine LoadVoice fails
  // whatever the path. Opening the file again tells a missing voice, which gets the hint, from one
  // that is there but was refused, which keeps LoadVoice's reason alone.
  if (chosen == kDefaultVoicePath && Synthesizer::HasEngine()) {
    FileReadResult result;
    FILE* file = OpenRegularFile(chosen, &result);
    if (file != nullptr) {
      std::fclose(file);
    } else if (result == FileReadResult::kNoFile) {
      *error += " (no voice was named and the default one is not installed: install "
                "Debian's hts-voice-nitech-jp-atr503-m001, as scripts/install-voice does, "
                "or name an HTS voice file)";
    }
  }
  return false;
}

// The limits themselves pass. The speed is checked first, so when both are out *error names the
// speed.
bool CheckVoicing(const Voicing& voicing, std::string* error) {
  // Written so that NaN fails too.
  if (!(voicing.speed >= kMinSpeed && voicing.speed <= kMaxSpeed)) {
    *error = "the speed is not from 0.1 to 10";
    return false;
  }
  if (!(std::fabs(voicing.halfTone) <= kMaxHalfTones)) {
    *error = "the half tones are not from -24 to 24";
    return false;
  }
  return true;
}

}  // namespace yomiran
