// Words in Latin letters whose usual Japanese reading the letter-to-sound
// rules would miss, for the words that neither dictionary holds.
#ifndef YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_
#define YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_

#include <string_view>

namespace yomiran {

// The katakana reading of the word of ASCII capitals letters (ＰＹＴＨＯＮ
// as "PYTHON": パイソン), or empty when the table has none.
std::u16string_view LatinWordReading(std::string_view letters);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_LATIN_WORD_READINGS_H_
