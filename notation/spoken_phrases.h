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

// The katakana of a spoken phrase, without devoicing marks.
std::u16string SpokenKana(const SpokenPhrase& phrase);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_SPOKEN_PHRASES_H_
