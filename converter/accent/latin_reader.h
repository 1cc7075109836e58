// Readings for words in Latin letters.
#ifndef YOMIRAN_CONVERTER_ACCENT_LATIN_READER_H_
#define YOMIRAN_CONVERTER_ACCENT_LATIN_READER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {

// The mora codes of the reading of the full-width capitals in surface
// (other code units are ignored): the usual reading of a word of
// latin_word_readings.h, else the letters' names for a word without a
// vowel, else an English-like reading by the sound rules; empty when
// nothing is readable.
// When the word is spelled, *lastLetterStart (if given) is the position,
// from 1, of the first mora of its last letter's name, where a speaker
// spelling it puts the fall (ダブリューダブリューディーシ'ー); else 0.
std::vector<uint8_t> ReadLatinWord(std::u16string_view surface, int* lastLetterStart = nullptr);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_LATIN_READER_H_
