// The accent phrases of a sentence as they are spoken: every number tag
// replaced by the morae of its spoken form, and the accent nucleus counted
// in morae. The renderers work from this form.
#ifndef YOMIRAN_NOTATION_SPOKEN_PHRASES_H_
#define YOMIRAN_NOTATION_SPOKEN_PHRASES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "notation/phonetic_sentence.h"

namespace yomiran {

struct SpokenMora {
  uint8_t code = 0;  // 10-152
  bool devoiced = false;
};

// Where a number tag's spoken morae stand in its phrase.
struct SpokenNumberPlace {
  NumberTag tag;
  size_t firstMora = 0;
  size_t moraCount = 0;
};

struct SpokenPhrase {
  PhraseBoundary boundary = PhraseBoundary::kNone;
  std::vector<SpokenMora> morae;
  int32_t accent = 0;  // 1-based mora of the nucleus, 0 for flat
  PhrasePause pause = PhrasePause::kNone;
  std::vector<SpokenNumberPlace> numbers;
};

// Speaks the phrases of sentence into *phrases (replacing what it held),
// each number tag as the number reader reads it (notation/number_reader.h).
// The nucleus of a phrase is where its accent mark stands; a mark after a
// number tag puts it on the number's last mora (on the mora before when
// that is ン, ッ or ー); in a phrase without a mark, the first number's own
// nucleus counts. Fails, with an English message in *error, on a number
// tag that cannot be spoken.
bool SpeakPhrases(const PhoneticSentence& sentence,
                  std::vector<SpokenPhrase>* phrases, std::string* error);

// One phrase the same way, into *spoken: what it held is replaced, its
// buffers are kept, so that phrase after phrase spoken into one
// SpokenPhrase allocates nothing once they are large enough.
bool SpeakPhrase(const PhoneticPhrase& written, SpokenPhrase* spoken, std::string* error);

// The phrases of a sentence spoken one at a time, for the renderers that
// write phrase by phrase: the memory they use is one phrase's, however long
// the sentence.
class PhraseSpeaker {
 public:
  explicit PhraseSpeaker(const PhoneticSentence& sentence) : sentence_(sentence) {}

  // Phrase p (below the sentence's phrase count) spoken, valid until the
  // next call; null, with the message in *error, when it cannot be spoken.
  // Asked again for the phrase it gave last, it gives it without speaking
  // it again.
  const SpokenPhrase* Speak(size_t p, std::string* error);

 private:
  const PhoneticSentence& sentence_;
  SpokenPhrase spoken_;
  size_t spokenIndex_ = static_cast<size_t>(-1);
};

// The katakana of a spoken phrase in UTF-8, without devoicing marks,
// appended to *out.
void AppendSpokenKana(const SpokenPhrase& phrase, std::string* out);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_SPOKEN_PHRASES_H_
