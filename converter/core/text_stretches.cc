#include "converter/core/text_stretches.h"

namespace yomiran {
namespace {

bool IsSentenceMark(char16_t c) {
  return c == u'。' || c == u'！' || c == u'？' || c == u'\uFF61';
}
bool IsComma(char16_t c) { return c == u'、' || c == u'，'; }
bool IsSpace(char16_t c) { return c == u'\u3000'; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A rough script of a character: where two neighbours differ the analysis
// cuts a word anyway.
int Script(char16_t c) {
  if (c >= u'\u3041' && c <= u'\u309F') return 1;  // hiragana
  if (c >= u'\u30A0' && c <= u'\u30FF') return 2;  // katakana
  if (c >= u'\u4E00' && c <= u'\u9FFF') return 3;  // kanji
  if (c >= u'\uFF10' && c <= u'\uFF19') return 4;  // digits
  if ((c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A')) return 5;
  return 0;
}

}  // namespace

size_t StretchEnd(std::u16string_view text, size_t begin) {
  if (text.size() - begin <= kMaxStretchUnits) return text.size();
  const size_t last = begin + kMaxStretchUnits;   // the longest stretch ends here
  const size_t first = begin + kMaxStretchUnits / 2;
  // A cut after text[k - 1], for k from last down to first.
  for (bool (*safe)(char16_t) : {IsSentenceMark, IsComma, IsSpace}) {
    for (size_t k = last; k > first; --k) {
      if (safe(text[k - 1])) return k;
    }
  }
  for (size_t k = last; k > first; --k) {
    const int before = Script(text[k - 1]);
    const int after = Script(text[k]);
    if (before != after && !IsLowSurrogate(text[k])) return k;
  }
  return IsLowSurrogate(text[last]) ? last - 1 : last;
}

}  // namespace yomiran
