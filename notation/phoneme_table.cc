#include "notation/phoneme_table.h"

#include <string_view>

#include "notation/mora_code_table.h"

namespace yomiran {
namespace {


// The phonemes of codes 10-151, space-separated, in the order of the mora
// table. The nasal g-row (カ゜ キ゜ャ) has no phoneme of its own in the set
// and is written g, gy as OpenJTalk writes it.
constexpr const char* kMoraPhonemes[kFirstDevoicedCode - kFirstMoraCode] = {
    "a", "i", "u", "e", "o", "k a", "k i", "k u", "k e", "k o",  // 10-19
    "s a", "s u", "s i", "s e", "s o", "t a", "t e", "t o", "t i", "t u",  // 20-29
    "n a", "n i", "n u", "n e", "n o", "h a", "h i", "h e", "h o", "m a",  // 30-39
    "m i", "m u", "m e", "m o", "r a", "r i", "r u", "r e", "r o", "g a",  // 40-49
    "g i", "g u", "g e", "g o", "g a", "g i", "g u", "g e", "g o", "z a",  // 50-59
    "z u", "z i", "z e", "z o", "d a", "d e", "d o", "d i", "d u", "b a",  // 60-69
    "b i", "b u", "b e", "b o", "p a", "p i", "p u", "p e", "p o", "y a",  // 70-79
    "y u", "y e", "y o", "ky a", "ky u", "ky e", "ky o", "sh i", "sh a", "sh u",  // 80-89
    "sh e", "sh o", "ch i", "ch a", "ch u", "ch e", "ch o", "ny a", "ny u", "ny e",  // 90-99
    "ny o", "hy a", "hy u", "hy e", "hy o", "my a", "my u", "my e", "my o", "ry a",  // 100-109
    "ry u", "ry e", "ry o", "gy a", "gy u", "gy e", "gy o", "gy a", "gy u", "gy e",  // 110-119
    "gy o", "j i", "j a", "j u", "j e", "j o", "dy u", "by a", "by u", "by e",  // 120-129
    "by o", "py a", "py u", "py e", "py o", "ty u", "w a", "w i", "w e", "w o",  // 130-139
    "ts u", "ts a", "ts i", "ts e", "ts o", "f u", "f a", "f i", "f e", "f o",  // 140-149
    "N", "cl", "",  // 150-152: ン ッ ー (ー repeats the vowel before it)
};

// The table of every code: the phonemes split once, the vowel in both
// cases.
class PhonemeIndex {
 public:
  PhonemeIndex() {
    for (int code = kFirstMoraCode; code < kFirstDevoicedCode; ++code) {
      const std::string_view phonemes = kMoraPhonemes[code - kFirstMoraCode];
      if (phonemes.empty()) continue;  // ー repeats the vowel before it
      const size_t space = phonemes.find(' ');
      const std::string_view consonant =
          space == std::string_view::npos ? std::string_view() : phonemes.substr(0, space);
      const std::string_view last =
          space == std::string_view::npos ? phonemes : phonemes.substr(space + 1);
      const bool vowel = last.size() == 1 && std::string_view("aiueo").find(last[0]) !=
                                                 std::string_view::npos;
      char& capital = capitals_[code];
      capital = vowel ? static_cast<char>(last[0] - 'a' + 'A') : '\0';
      const std::string_view repeated = vowel || last == "N" ? last : std::string_view();
      entries_[code][0] = {consonant, last, last, repeated};
      entries_[code][1] = {consonant, vowel ? std::string_view(&capital, 1) : last, last,
                           repeated};
    }
  }

  const MoraPhonemes& Of(uint8_t code, bool devoiced) const {
    return code < kFirstDevoicedCode ? entries_[code][devoiced ? 1 : 0] : entries_[0][0];
  }

 private:
  MoraPhonemes entries_[kFirstDevoicedCode][2] = {};
  char capitals_[kFirstDevoicedCode] = {};
};

}  // namespace

const MoraPhonemes& PhonemesOfMora(uint8_t code, bool devoiced) {
  static const PhonemeIndex index;
  return index.Of(code, devoiced);
}

}  // namespace yomiran
