/*
 * Averages the squares of the samples between two times and takes the root.
 */
#include "tests/speech/speech_measures.h"

#include <cmath>
#include <cstddef>

namespace yomiran {
namespace testing {

double Rms(const Speech& speech, double start, double end) {
  double sum = 0;
  size_t count = 0;
  // Both times are cut down to whole samples, and the end sample is left out.
  for (size_t i = static_cast<size_t>(start * speech.sampleRate);
       i < static_cast<size_t>(end * speech.sampleRate) && i < speech.samples.size(); ++i) {
    sum += static_cast<double>(speech.samples[i]) * speech.samples[i];
    ++count;
  }
  return count == 0 ? 0 : std::sqrt(sum / count);
}

}  // namespace testing
}  // namespace yomiran
