// The phonemes of spoken phrases, mora by mora.
#ifndef YOMIRAN_NOTATION_PHRASE_PHONEMES_H_
#define YOMIRAN_NOTATION_PHRASE_PHONEMES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "notation/spoken_phrases.h"

namespace yomiran {

struct PhrasePhonemes {
  std::vector<std::string> phonemes;
  std::vector<size_t> moraEnds;  // where each mora's phonemes end in phonemes
  bool pauseBefore = false;      // a pause or sentence mark since the last phrase with morae
};

// One entry a phrase. The long-vowel mark ー repeats the vowel before it,
// also across a phrase boundary, but not across a pause.
std::vector<PhrasePhonemes> PhonemesOfPhrases(const std::vector<SpokenPhrase>& phrases);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHRASE_PHONEMES_H_
