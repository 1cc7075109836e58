// The phonemes of each mora code, in the phoneme set of OpenJTalk.
#ifndef YOMIRAN_NOTATION_PHONEME_TABLE_H_
#define YOMIRAN_NOTATION_PHONEME_TABLE_H_

#include <cstdint>
#include <string_view>

#include "notation/mora_code_table.h"

namespace yomiran {

// The phonemes of one mora code, looked up in a table made once.
struct MoraPhonemes {
  std::string_view consonant;  // "ky", "s"; empty for a vowel, ン, ッ and ー
  // The mora's last phoneme: its vowel ("o"), the vowel in capitals when
  // the mora is devoiced ("U"), "N" or "cl"; empty for ー.
  std::string_view last;
  std::string_view voicedLast;  // the same, never in capitals
  // What ー after this mora repeats: its vowel in lower case, "N" after ン,
  // nothing after ッ.
  std::string_view repeated;
};

// The phonemes of code (10-152), devoiced or not; for another code, all
// empty and nothing repeated.
const MoraPhonemes& PhonemesOfMora(uint8_t code, bool devoiced);

// The phonemes of a run of spoken morae, one mora at a time: the long-vowel
// mark ー repeats the vowel of the mora before it (also over a phrase
// boundary) and writes nothing when there is none; Pause() forgets the
// vowel, as a pause does.
class PhonemeSequence {
 public:
  // Calls emit(std::string_view) for each phoneme of the mora (code
  // 10-152): none, one or two of them.
  template <typename Emit>
  void Add(uint8_t code, bool devoiced, Emit&& emit) {
    if (code == kLongVowelCode) {
      if (!lastVowel_.empty()) emit(lastVowel_);
      return;
    }
    const MoraPhonemes& phonemes = PhonemesOfMora(code, devoiced);
    if (phonemes.last.empty()) return;
    if (!phonemes.consonant.empty()) emit(phonemes.consonant);
    emit(phonemes.last);
    lastVowel_ = phonemes.repeated;
  }

  // Whether a mora of code writes a phoneme here.
  bool Speaks(uint8_t code) const {
    return code == kLongVowelCode ? !lastVowel_.empty() : !PhonemesOfMora(code, false).last.empty();
  }

  void Pause() { lastVowel_ = {}; }

 private:
  std::string_view lastVowel_;
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_PHONEME_TABLE_H_
