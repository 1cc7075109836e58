// Full-context labels of small hand-made utterances for the speech tests:
// accent phrases of given morae and accent, with pauses between them. The
// labels carry the phonemes, the mora positions (A) and the phrase (F);
// every other field is unknown (xx).
#ifndef YOMIRAN_TESTS_SPEECH_SPEECH_LABELS_H_
#define YOMIRAN_TESTS_SPEECH_SPEECH_LABELS_H_

#include <string>
#include <vector>

namespace yomiran {
namespace testing {

struct TestPhrase {
  std::vector<std::vector<std::string>> morae;  // the phonemes of each mora
  int accent = 0;                               // 0: flat
  bool pauseAfter = false;
};

// sil, the phrases, sil: one label a phoneme.
std::vector<std::string> UtteranceLabels(const std::vector<TestPhrase>& phrases);

// A label with every field but the phonemes unknown.
std::string PlainLabel(const std::string& p1, const std::string& p2, const std::string& p3,
                       const std::string& p4, const std::string& p5);

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_SPEECH_SPEECH_LABELS_H_
