// The sound string of a Latin-letter word: its letters rewritten by ordered
// rule passes into the sounds of an English-like reading.
#ifndef YOMIRAN_CONVERTER_ACCENT_SOUND_STRING_H_
#define YOMIRAN_CONVERTER_ACCENT_SOUND_STRING_H_

#include <string>
#include <string_view>

namespace yomiran {

// letters: ASCII capitals A-Z. Returns "#" + the rewritten letters + "#",
// where "-" marks a long vowel and "*" a geminate consonant.
std::string MakeSoundString(std::string_view letters);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_ACCENT_SOUND_STRING_H_
