// Hiragana forms of katakana spellings, for readings that may be written in
// either script.
#ifndef YOMIRAN_NOTATION_HIRAGANA_H_
#define YOMIRAN_NOTATION_HIRAGANA_H_

#include <string>
#include <string_view>

namespace yomiran {

// The hiragana form of a katakana spelling (ァ-ヶ shifted, ー and ゜ kept),
// or an empty text when it holds a character without one.
std::u16string HiraganaOf(std::u16string_view katakana);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_HIRAGANA_H_
