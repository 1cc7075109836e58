// The units written after a number and the currencies written before one,
// with what a speaker says for them.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_UNIT_TABLE_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_UNIT_TABLE_H_

#include <cstddef>
#include <string_view>

namespace yomiran {

struct WrittenReading {
  std::u16string_view written;  // ASCII as typed; the text has it full-width
  std::u16string_view spoken;
};

// The unit that text spells from position i on, right after a number: the
// longest entry whose written form is there and is not followed by another
// Latin letter. Case counts, except in a run of three or more letters
// (which normalization has put in upper case). Null when there is none;
// else *length is the number of code units it covers.
const WrittenReading* FindUnit(std::u16string_view text, size_t i, size_t* length);

// The word said before the number for unit (華氏 for °F), or empty.
std::u16string_view WordBeforeUnit(const WrittenReading& unit);

// A word that a number and letters make together and that is read as a
// whole (４Ｋ ヨンケー, ５Ｇ ファイブジー, １ｓｔ ファースト), from
// position i on, ending before anything that is no letter or digit. Null
// when there is none; else *length as for FindUnit.
const WrittenReading* FindNumberWord(std::u16string_view text, size_t i, size_t* length);

// The name written after the number for a currency sign written before it
// (￥ 円, ＄ ドル, € ユーロ), or empty for a character that is none.
std::u16string_view CurrencyName(char16_t sign);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_UNIT_TABLE_H_
