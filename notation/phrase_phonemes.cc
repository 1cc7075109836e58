/*
 * Turns spoken phrases into phonemes in a single pass, one result entry per phrase. Two values
 * carry over from phrase to phrase: the last vowel, which a long-vowel mark repeats, and the
 * pending pause. A pause mark sets the pending pause and clears the vowel, so no vowel is repeated
 * across it.
 */
#include "notation/phrase_phonemes.h"

#include "notation/phoneme_table.h"

namespace yomiran {

std::vector<PhrasePhonemes> PhonemesOfPhrases(const std::vector<SpokenPhrase>& phrases) {
  std::vector<PhrasePhonemes> result(phrases.size());
  std::string lastVowel;
  bool pause = false;
  for (size_t p = 0; p < phrases.size(); ++p) {
    PhrasePhonemes& out = result[p];
    out.pauseBefore = pause;
    for (const SpokenMora& mora : phrases[p].morae) {
      AppendMoraPhonemes(mora.code, mora.devoiced, &lastVowel, &out.phonemes);
      out.moraEnds.push_back(out.phonemes.size());
    }
    // A phrase that yields no phonemes leaves the pause pending, so the next phrase that has some
    // still reports it.
    if (!out.phonemes.empty()) pause = false;
    if (phrases[p].pause != PhrasePause::kNone) {
      pause = true;
      lastVowel.clear();
    }
  }
  return result;
}

}  // namespace yomiran
