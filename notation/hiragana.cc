/*
 * Maps katakana to hiragana one UTF-16 unit at a time, refusing the whole text at the first unit
 * without a counterpart.
 */
#include "notation/hiragana.h"

namespace yomiran {

std::u16string HiraganaOf(std::u16string_view katakana) {
  // Katakana letters are 0x60 above their hiragana.
  constexpr char16_t kKatakanaToHiragana = 0x60;
  std::u16string hiragana;
  for (char16_t c : katakana) {
    // ァ (U+30A1) becomes ぁ (U+3041); ヷ to ヺ lie past ヶ and are refused.
    if (c >= u'ァ' && c <= u'ヶ') {
      hiragana.push_back(static_cast<char16_t>(c - kKatakanaToHiragana));
    } else if (c == u'ー' || c == u'゜') {
      hiragana.push_back(c);
    } else {
      return {};
    }
  }
  return hiragana;
}

}  // namespace yomiran
