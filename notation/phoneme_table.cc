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

bool IsVowel(const std::string& phoneme) {
  return phoneme.size() == 1 && std::string_view("aiueo").find(phoneme[0]) != std::string_view::npos;
}

}  // namespace

void AppendMoraPhonemes(uint8_t code, bool devoiced, std::string* lastVowel,
                        std::vector<std::string>* out) {
  if (code < kFirstMoraCode || code >= kFirstDevoicedCode) return;
  if (code == kLongVowelCode) {
    if (!lastVowel->empty()) out->push_back(*lastVowel);
    return;
  }
  const std::string_view phonemes = kMoraPhonemes[code - kFirstMoraCode];
  size_t start = 0;
  while (start < phonemes.size()) {
    size_t end = phonemes.find(' ', start);
    if (end == std::string_view::npos) end = phonemes.size();
    out->emplace_back(phonemes.substr(start, end - start));
    start = end + 1;
  }
  std::string& last = out->back();
  if (IsVowel(last)) {
    *lastVowel = last;
    if (devoiced) last[0] = static_cast<char>(last[0] - 'a' + 'A');
  } else {
    *lastVowel = last == "N" ? last : std::string();
  }
}

}  // namespace yomiran
