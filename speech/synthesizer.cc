/*
 * Keeps HTS Engine behind checks on both its inputs: a voice reaches it only after CheckVoiceFile,
 * labels only after CheckFullContextLabel. Loading starts from a fresh engine, so a failed load
 * leaves no voice, not the former one. Synthesis sets the voicing, runs the engine, copies
 * samples, F0 and phoneme times out of it, and then refreshes it for the next call.
 */
#include "speech/synthesizer.h"

#include <HTS_engine.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/file_reader.h"
#include "speech/label_check.h"
#include "speech/voice_check.h"

namespace yomiran {

namespace {

// Writes bytes to a new file of the temporary folder that only this
// process may read; returns its path, or the empty text on failure.
std::string CheckedCopy(const std::string& bytes) {
  std::string path = (std::filesystem::temp_directory_path() / "yomiran-voice-XXXXXX").string();
  // mkstemp fills in the X's of path itself, so path names the created file from here on. Once it
  // is returned, removing the file is the caller's task.
  const int descriptor = mkstemp(&path[0]);
  if (descriptor < 0) return std::string();
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
    // A write may take only part of the bytes, so the loop goes on from there; an error ends it
    // short, which the size comparison below turns into a failure.
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool closed = close(descriptor) == 0;
  if (written != bytes.size() || !closed) {
    std::remove(path.c_str());
    return std::string();
  }
  return path;
}

}  // namespace

struct Synthesizer::Engine {
  Engine() { HTS_Engine_initialize(&hts); }
  ~Engine() { HTS_Engine_clear(&hts); }
  HTS_Engine hts;
  bool loaded = false;
};

// The engine exists from the start, so the other methods can read its loaded flag before any voice
// is there.
Synthesizer::Synthesizer() : engine_(std::make_unique<Engine>()) {}

Synthesizer::~Synthesizer() = default;

bool Synthesizer::LoadVoice(const std::string& path, std::string* error) {
  engine_ = std::make_unique<Engine>();
  // Read once, as a regular file of a voice's size (a FIFO is not waited
  // on), and checked; the engine then loads the very bytes checked, from a
  // file of the synthesizer's own, so a voice changed in between is never
  // loaded unchecked.
  constexpr ReadLimits kVoiceLimits{true, size_t{256} << 20};
  std::string file;
  // Cleared so that the cause reported below cannot come from an earlier call's error.
  errno = 0;
  const FileReadResult read = ReadWholeFile(path, &file, kVoiceLimits);
  if (read != FileReadResult::kRead) {
    *error = path + ": " + ReadFailureCause(read, errno);
    return false;
  }
  std::string why;
  if (!CheckVoiceFile(file, &why)) {
    *error = path + ": not a voice HTS Engine can load: " + why;
    return false;
  }
  const std::string copy = CheckedCopy(file);
  if (copy.empty()) {
    *error = path + ": no temporary copy of the voice could be written";
    return false;
  }
  char* voices[] = {const_cast<char*>(copy.c_str())};
  const bool loaded = HTS_Engine_load(&engine_->hts, voices, 1) == TRUE;
  // Removed before the result is looked at, so that neither outcome leaves the copy behind.
  std::remove(copy.c_str());
  if (!loaded) {
    engine_ = std::make_unique<Engine>();
    *error = path + ": HTS Engine cannot load the voice";
    return false;
  }
  engine_->loaded = true;
  return true;
}

bool Synthesizer::Synthesize(const std::vector<std::string>& labels, Speech* speech,
                             std::string* error, const Voicing& voicing) {
  *speech = Speech();
  if (!engine_->loaded) {
    *error = "no voice is loaded";
    return false;
  }
  if (labels.empty()) {
    *error = "no labels";
    return false;
  }
  if (!CheckVoicing(voicing, error)) return false;
  for (size_t i = 0; i < labels.size(); ++i) {
    std::string why;
    if (!CheckFullContextLabel(labels[i], &why)) {
      *error = "label " + std::to_string(i + 1) + ": " + why;
      return false;
    }
  }
  // The engine takes pointers to writable text, and labels is const. The pointers in lines point
  // into copies, which must stay unchanged in size until the synthesis is over.
  std::vector<std::string> copies = labels;
  std::vector<char*> lines;
  for (std::string& label : copies) lines.push_back(&label[0]);
  HTS_Engine* hts = &engine_->hts;
  // Both are set at each call, so one call's voicing does not carry over to the next.
  HTS_Engine_set_speed(hts, voicing.speed);
  HTS_Engine_add_half_tone(hts, voicing.halfTone);
  const bool ok = HTS_Engine_synthesize_from_strings(hts, lines.data(), lines.size()) == TRUE;
  if (!ok) {
    HTS_Engine_refresh(hts);
    *error = "HTS Engine could not synthesize the labels";
    return false;
  }

  speech->sampleRate = static_cast<int>(HTS_Engine_get_sampling_frequency(hts));
  speech->framePeriod = static_cast<int>(HTS_Engine_get_fperiod(hts));
  const size_t count = HTS_Engine_get_nsamples(hts);
  speech->samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Clamped before the cast, as a louder value does not fit 16 bits: 40000.2 becomes 32767.
    const double value = std::clamp(HTS_Engine_get_generated_speech(hts, i), -32768.0, 32767.0);
    speech->samples[i] = static_cast<int16_t>(std::lround(value));
  }
  // The second stream is the log F0; unvoiced frames hold a huge negative.
  const size_t frames = HTS_Engine_get_total_frame(hts);
  speech->f0.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double lf0 = HTS_Engine_get_generated_parameter(hts, 1, i, 0);
    // A log F0 of 5.394 gives about 220 Hz; 0 marks an unvoiced frame.
    speech->f0[i] = lf0 > -1e9 ? std::exp(lf0) : 0.0;
  }
  // Each label's states run one after the other.
  const size_t states = HTS_Engine_get_nstate(hts);
  const double secondsPerFrame =
      static_cast<double>(speech->framePeriod) / static_cast<double>(speech->sampleRate);
  size_t frame = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    size_t length = 0;
    // The durations of all labels lie in one row: with five states, the label at index 2 has
    // entries 10 to 14.
    for (size_t s = 0; s < states; ++s) length += HTS_Engine_get_state_duration(hts, i * states + s);
    const std::string& label = labels[i];
    // The check let only letters into p1 and p2, so the first "-" is the one before p3:
    // "xx^sil-k+o=..." gives "k".
    const size_t from = label.find('-') + 1;
    const std::string phoneme = label.substr(from, label.find('+', from) - from);
    // With 240 samples a frame at 48000 Hz a frame is 0.005 s, so frames 62 to 87 run from 0.310
    // to 0.435. Each phoneme starts where the one before ended.
    speech->phonemes.push_back(PhonemeTiming{phoneme, frame * secondsPerFrame,
                                             (frame + length) * secondsPerFrame});
    frame += length;
  }
  // Drops the results of this synthesis, so everything read from the engine has to be copied out
  // above.
  HTS_Engine_refresh(hts);
  return true;
}

int Synthesizer::sampleRate() const {
  return engine_->loaded ? static_cast<int>(HTS_Engine_get_sampling_frequency(&engine_->hts)) : 0;
}

bool Synthesizer::HasEngine() { return true; }

}  // namespace yomiran
