// The rules that rewrite Latin letters into a sound string, and the table
// that cuts a sound string into mora codes.
//
// A sound string is an ASCII string over A-Z and three marks: "#" (word
// boundary, at both ends), "-" (long vowel) and "*" (geminate consonant).
#ifndef YOMIRAN_CONVERTER_ACCENT_LATIN_SOUND_TABLES_H_
#define YOMIRAN_CONVERTER_ACCENT_LATIN_SOUND_TABLES_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace yomiran {

// Letters that are replaced where they occur.
struct SoundRewrite {
  std::string_view letters;
  std::string_view replacement;
};

// Rewrites of the word's first letters; only the first that matches applies.
extern const std::array<SoundRewrite, 10> kWordStartRules;

// Rewrites tried in order at every position of the word; the first that
// matches applies. Letters may end in "#", matching only at the word's end.
extern const std::array<SoundRewrite, 60> kLetterRules;

// Two neighbouring vowels and the one or two characters they become.
extern const std::array<SoundRewrite, 16> kVowelPairs;

// A piece of sound string and the mora codes it is read as (none for "#"
// and a lone "H").
struct SoundMora {
  std::string_view sound;
  uint8_t codeCount;
  std::array<uint8_t, 2> codes;
};

// Every key is distinct, so the longest key matching at a position is
// unique.
extern const std::array<SoundMora, 167> kSoundToMoraTable;

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_LATIN_SOUND_TABLES_H_
