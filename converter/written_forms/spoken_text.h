// The written-forms stage: between character normalization and the
// analysis, text as people write it becomes the words a speaker says.
//
//   SpokenText spoken;
//   SpellOutWrittenForms(normalized, &spoken);
//   // normalized "１０：３０に😊集合" -> spoken.text "１０時３０分に集合"
//
// What it does, on the normalized text (full-width ASCII):
// - symbols: zero-width characters, variation selectors and byte-order
//   marks go; emoji, dingbats and decorative marks go too, leaving a pause
//   (、) where they stood between two words; a symbol with a name is
//   written as its name (∞ 無限大, ㈱ 株式会社, ＆ アンド); a text of
//   marks only is read as their names (／ スラッシュ, ★★★ 星3つ);
// - numbers: times (１０時３０分), ratios (２対１), dates written with
//   slashes, points or hyphens (２０２７年１月２日), the first of a month
//   (ついたち), fractions (２分の１), ranges (３から５人), signs (マイナス),
//   currencies before the number (１，０００円), units after it (２００
//   メートル), arithmetic (５ひく３は２), dotted versions (１点２点３),
//   telephone numbers and postal codes (digit strings joined by の), a
//   counter after a space (５本), numbers of 10^16 and more in groups of
//   four before their units (１００００兆 １京);
// - Latin letters: the readings of common words and abbreviations, and
//   addresses read part by part;
// - long vowels: a run of ー, or of one vowel kana, is held once; three or
//   more of ！ and ？ are one mark.
// docs/notation.md lists every form with what it becomes.
//
// The stage keeps no state; calls may run on any thread.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_TEXT_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {

// A stretch of the spoken text: code units [start, start + length).
struct TextSpan {
  uint32_t start = 0;
  uint32_t length = 0;
};

struct SpokenText {
  // What the analysis reads; every position of the analysis indexes it.
  std::u16string text;
  // The digit runs of text that are codes rather than quantities (the
  // groups of a telephone number, a postal code), in text order: their
  // numbers are read digit by digit.
  std::vector<TextSpan> digitStrings;
};

// Rewrites normalized (the output of NormalizeText) into *spoken, replacing
// what it held. Linear in the length of normalized; the text it writes is
// at most a small multiple of it.
void SpellOutWrittenForms(std::u16string_view normalized, SpokenText* spoken);

// Whether position start of the spoken text begins one of its digit
// strings (digitStrings in text order).
bool BeginsDigitString(const std::vector<TextSpan>& digitStrings, uint32_t start);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_SPOKEN_TEXT_H_
