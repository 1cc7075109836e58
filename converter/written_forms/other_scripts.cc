#include "converter/written_forms/other_scripts.h"

#include <string_view>

namespace yomiran {
namespace {

// Hangul syllables: initial, vowel and final by the Revised Romanization
// of Korean.
constexpr std::u16string_view kInitials[19] = {
    u"G", u"KK", u"N", u"D", u"TT", u"R", u"M", u"B", u"PP", u"S",
    u"SS", u"", u"J", u"JJ", u"CH", u"K", u"T", u"P", u"H"};
constexpr std::u16string_view kVowels[21] = {
    u"A", u"AE", u"YA", u"YAE", u"EO", u"E", u"YEO", u"YE", u"O", u"WA", u"WAE",
    u"OE", u"YO", u"U", u"WO", u"WE", u"WI", u"YU", u"EU", u"UI", u"I"};
constexpr std::u16string_view kFinals[28] = {
    u"", u"K", u"K", u"K", u"N", u"N", u"N", u"T", u"L", u"K", u"M", u"L", u"L", u"L",
    u"P", u"L", u"M", u"P", u"P", u"T", u"T", u"NG", u"T", u"T", u"K", u"T", u"P", u"T"};
constexpr char16_t kFirstSyllable = u'\uAC00';
constexpr char16_t kLastSyllable = u'\uD7A3';

// Cyrillic А to я (U+0410 to U+044F), Russian letters, by the usual
// romanization; the soft and hard signs are silent.
constexpr std::u16string_view kCyrillic[32] = {
    u"A", u"B", u"V", u"G", u"D", u"E", u"ZH", u"Z", u"I", u"Y", u"K",
    u"L", u"M", u"N", u"O", u"P", u"R", u"S", u"T", u"U", u"F", u"KH",
    u"TS", u"CH", u"SH", u"SHCH", u"", u"Y", u"", u"E", u"YU", u"YA"};

void AppendLatin(std::u16string_view ascii, std::u16string* out) {
  for (char16_t c : ascii) *out += static_cast<char16_t>(c + 0xFEE0);
}

}  // namespace

bool AppendRomanized(char16_t c, std::u16string* out) {
  if (c >= kFirstSyllable && c <= kLastSyllable) {
    const int index = c - kFirstSyllable;
    AppendLatin(kInitials[index / (21 * 28)], out);
    AppendLatin(kVowels[index / 28 % 21], out);
    AppendLatin(kFinals[index % 28], out);
    return true;
  }
  if (c >= u'\u0410' && c <= u'\u044F') {
    AppendLatin(kCyrillic[(c - u'\u0410') % 32], out);
    return true;
  }
  if (c == u'\u0401' || c == u'\u0451') {  // Ё ё
    AppendLatin(u"YO", out);
    return true;
  }
  return false;
}

}  // namespace yomiran
