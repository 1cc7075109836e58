// What the speech tests measure of synthesized speech, as a listener hears
// it: loudness over a stretch of time.
#ifndef YOMIRAN_TESTS_SPEECH_SPEECH_MEASURES_H_
#define YOMIRAN_TESTS_SPEECH_SPEECH_MEASURES_H_

#include "speech/synthesizer.h"

namespace yomiran {
namespace testing {

// The root mean square of the samples from start to end (seconds); 0 for
// none.
double Rms(const Speech& speech, double start, double end);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_SPEECH_SPEECH_MEASURES_H_
