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
// each number as the number reader (notation/number_reader.h) reads it.
// The nucleus of a phrase:
// - a mark after a mora stays on that mora (ゴドルグ'ライ);
// - a mark right after a number tag puts the nucleus on the number's last
//   mora, or the one before it when that is ン, ッ or ー: the converter
//   writes such a mark when the phrase's nucleus is the last mora of the
//   number;
// - a phrase without a mark takes the accent of its first number that has
//   one, counted from the number's first mora (ゴニ'ンノ, ジューニ'ジカラ):
//   the converter writes no mark when the nucleus falls inside a number, nor
//   for a flat phrase, and read aloud, a number with the particles after it
//   keeps its own accent far more often than it turns flat.
// Fails, with an English message in *error, on a number tag that cannot be
// spoken.
bool SpeakPhrases(const PhoneticSentence& sentence,
                  std::vector<SpokenPhrase>* phrases, std::string* error);

// The katakana of a spoken phrase, without devoicing marks.
std::u16string SpokenKana(const SpokenPhrase& phrase);

// The text of a number tag as the phonetic string writes it.
std::u16string NumberTagText(const NumberTag& tag);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_SPOKEN_PHRASES_H_
