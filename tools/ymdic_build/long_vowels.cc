#include "tools/ymdic_build/long_vowels.h"

#include <string_view>

#include "converter/core/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The vowel of the last kana of a mora's text.
uint8_t VowelOfKana(char16_t kana) {
  static constexpr std::u16string_view kRows[5] = {
      u"アカサタナハマヤラワガザダバパァャ", u"イキシチニヒミリギジビピィ",
      u"ウクスツヌフムユルグズブプゥュ", u"エケセテネヘメレゲゼデベペェ",
      u"オコソトノホモヨロゴゾドボポォョ"};
  for (uint8_t row = 0; row < 5; ++row)
    if (kRows[row].find(kana) != std::u16string_view::npos) return kMoraA + row;
  return 0;
}

}  // namespace

uint8_t VowelOf(uint8_t code) {
  std::u16string_view text = MoraText(code);
  while (!text.empty() && text.back() == u'゜') text.remove_suffix(1);
  return text.empty() ? 0 : VowelOfKana(text.back());
}

void MarkLongVowels(std::vector<uint8_t>* codes) {
  for (size_t i = 1; i < codes->size(); ++i) {
    uint8_t& code = (*codes)[i];
    if (code < kMoraA || code > kMoraO || VowelOf((*codes)[i - 1]) != code) continue;
    // A vowel lengthened by the mora after it opens a long vowel of its
    // own (ジョオー, ヨソオウ): merged too, it would leave two long marks
    // or a mark before the vowel that lengthens it.
    const uint8_t next = i + 1 < codes->size() ? (*codes)[i + 1] : 0;
    if (next == kLongVowelCode || (code == kMoraO && next == kMoraU) ||
        (code == kMoraE && next == kMoraI))
      continue;
    code = kLongVowelCode;
  }
}

}  // namespace dicbuild
}  // namespace yomiran
