/*
 * Builds both outputs in memory as strings, header or separators first and then the data in order.
 */
#include "speech/speech_output.h"

#include <cstdint>
#include <cstdio>

#include "base/byte_writer.h"

namespace yomiran {

std::string WaveFile(const Speech& speech) {
  const uint32_t dataBytes = static_cast<uint32_t>(speech.samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own eight bytes: three samples make 6 data bytes, a size of 42
  // and a file of 50.
  AppendU32(&out, 36 + dataBytes);
  out += "WAVEfmt ";
  AppendU32(&out, 16);
  AppendU16(&out, 1);  // PCM
  AppendU16(&out, 1);  // mono
  AppendU32(&out, static_cast<uint32_t>(speech.sampleRate));
  // Bytes a second: 48000 frames of two bytes are 96000.
  AppendU32(&out, static_cast<uint32_t>(speech.sampleRate) * 2);
  AppendU16(&out, 2);   // bytes a frame
  AppendU16(&out, 16);  // bits a sample
  out += "data";
  AppendU32(&out, dataBytes);
  for (int16_t sample : speech.samples) AppendU16(&out, static_cast<uint16_t>(sample));
  return out;
}

std::string TimingLines(const Speech& speech) {
  std::string out;
  char times[64];
  for (const PhonemeTiming& phoneme : speech.phonemes) {
    if (!out.empty()) out += '\n';
    std::snprintf(times, sizeof times, "%.3f\t%.3f\t", phoneme.start, phoneme.end);
    out += times;
    out += phoneme.phoneme;
  }
  return out;
}

}  // namespace yomiran
