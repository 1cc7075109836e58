// What synthesized speech is written as: a WAVE file of its samples, and
// the timings of its phonemes as lines of text. Thread-safe: the functions
// keep no state.
#ifndef YOMIRAN_SPEECH_SPEECH_OUTPUT_H_
#define YOMIRAN_SPEECH_SPEECH_OUTPUT_H_

#include <cstddef>
#include <string>

#include "speech/synthesizer.h"

namespace yomiran {

// The most samples a WAVE file holds: its sizes are 32-bit.
constexpr size_t kMaxWaveSamples = (size_t{0xFFFFFFFF} - 36) / 2;

// The samples as a RIFF WAVE file: 16-bit PCM, mono. At most
// kMaxWaveSamples.
std::string WaveFile(const Speech& speech);

// One line a phoneme, in their order: its start, a tab, its end, a tab and
// the phoneme (0.310\t0.435\tk), the times in seconds with three decimals;
// the lines are separated by "\n", the last one has no line end.
std::string TimingLines(const Speech& speech);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_SPEECH_OUTPUT_H_
