// The characters the written-forms stage tells apart, as they stand in the
// normalized text (ASCII already full-width).
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_WRITTEN_CHARS_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_WRITTEN_CHARS_H_

namespace yomiran {

inline bool IsDigit(char16_t c) { return c >= u'\uFF10' && c <= u'\uFF19'; }
inline int DigitValue(char16_t c) { return c - u'\uFF10'; }

inline bool IsLatinLetter(char16_t c) {
  return (c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A');
}

// The upper-case form of a full-width Latin letter; other characters as
// they are.
inline char16_t UpperLetter(char16_t c) {
  return c >= u'\uFF41' && c <= u'\uFF5A' ? static_cast<char16_t>(c - 0x20) : c;
}

// The text's form of a character of a table written in ASCII: ASCII
// widened, the rest as it is.
inline char16_t TextForm(char16_t c) {
  return c >= u'!' && c <= u'~' ? static_cast<char16_t>(c + 0xFEE0) : c;
}

// Hyphens and minus signs: － (the widened ASCII hyphen), ‐, ‑, ‒, –, −.
inline bool IsDash(char16_t c) {
  return c == u'\uFF0D' || (c >= u'\u2010' && c <= u'\u2013') || c == u'\u2212';
}

// Between two digits the long-vowel mark is a hyphen as well, as Japanese
// text often types one (０３ー１２３４ー５６７８, ３ー５人); elsewhere it
// lengthens the vowel before it.
inline bool IsDashBetweenDigits(char16_t c) { return IsDash(c) || c == u'\u30FC'; }

inline bool IsKanji(char16_t c) {
  return (c >= u'\u3400' && c <= u'\u9FFF') || (c >= u'\uF900' && c <= u'\uFAFF') ||
         c == u'\u3005';
}

// The kanji that build a number's value: 十 百 千 万 億 兆.
inline bool IsNumberUnitKanji(char16_t c) {
  return c == u'十' || c == u'百' || c == u'千' || c == u'万' || c == u'億' || c == u'兆';
}

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_WRITTEN_CHARS_H_
