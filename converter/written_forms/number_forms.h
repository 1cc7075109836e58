// The written forms of numbers and what a speaker says for them: times,
// ratios, dates, fractions, ranges, arithmetic, dotted versions, telephone
// numbers and postal codes, signs, currencies before a number, units and
// words made of a number and letters after it.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_NUMBER_FORMS_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_NUMBER_FORMS_H_

#include <cstddef>
#include <string_view>

#include "converter/written_forms/spoken_writer.h"

namespace yomiran {

// At position i of the normalized text, where a number begins (a digit
// after no other digit): writes the spoken form of the written form that
// begins there and returns the code units it covers, or returns 0 and
// writes nothing when the number is plain (the caller copies it).
size_t SpellNumberForm(std::u16string_view text, size_t i, SpokenWriter* out);

// At position i, a sign or a currency sign right before a digit: writes
// マイナス, or the number followed by the currency's name, and returns the
// code units it covers; 0 and nothing written otherwise.
size_t SpellNumberPrefix(std::u16string_view text, size_t i, SpokenWriter* out);

// Whether c marks a range between two numbers (〜, ～).
bool IsRangeMark(char16_t c);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_NUMBER_FORMS_H_
