// Words in Latin letters whose usual Japanese reading the letter-to-sound
// rules would miss, for the words that neither dictionary holds, and the
// names of the letters for the words that are spelled.
#ifndef YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_
#define YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_

#include <string_view>

namespace yomiran {

// The katakana reading of the word of ASCII capitals letters (ＰＹＴＨＯＮ
// as "PYTHON": パイソン), or empty when the table has none.
std::u16string_view LatinWordReading(std::string_view letters);

// The name of the ASCII capital letter as a Japanese speaker spells it
// (A エー, H エイチ, W ダブリュー); empty for another character.
std::u16string_view LetterName(char letter);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_
