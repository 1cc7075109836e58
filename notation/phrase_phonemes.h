// The phonemes of a sentence's spoken phrases, phrase after phrase.
#ifndef YOMIRAN_NOTATION_PHRASE_PHONEMES_H_
#define YOMIRAN_NOTATION_PHRASE_PHONEMES_H_

#include <cstddef>
#include <string_view>

#include "notation/phoneme_table.h"
#include "notation/spoken_phrases.h"

namespace yomiran {

// Follows the phrases of one sentence in text order. The long-vowel mark ー
// repeats the vowel before it, also across a phrase boundary, but not
// across a pause.
class PhrasePhonemes {
 public:
  // Whether phrase, the next one, writes any phoneme (a phrase of nothing
  // but ー after a pause writes none).
  bool Speaks(const SpokenPhrase& phrase) const {
    for (const SpokenMora& mora : phrase.morae)
      if (sequence_.Speaks(mora.code)) return true;
    return false;
  }

  // A pause or sentence mark came since the last phrase that wrote a
  // phoneme.
  bool pauseBefore() const { return pauseBefore_; }

  // Writes the next phrase: emit(std::string_view) for each phoneme, and
  // afterMora(m) after the phonemes of its mora m (0-based).
  template <typename Emit, typename AfterMora>
  void Write(const SpokenPhrase& phrase, Emit&& emit, AfterMora&& afterMora) {
    bool spoke = false;
    auto emitted = [&](std::string_view phoneme) {
      spoke = true;
      emit(phoneme);
    };
    for (size_t m = 0; m < phrase.morae.size(); ++m) {
      sequence_.Add(phrase.morae[m].code, phrase.morae[m].devoiced, emitted);
      afterMora(m);
    }
    if (spoke) pauseBefore_ = false;
    if (phrase.pause != PhrasePause::kNone) {
      pauseBefore_ = true;
      sequence_.Pause();
    }
  }

  template <typename Emit>
  void Write(const SpokenPhrase& phrase, Emit&& emit) {
    Write(phrase, emit, [](size_t) {});
  }

 private:
  PhonemeSequence sequence_;
  bool pauseBefore_ = false;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHRASE_PHONEMES_H_
