// Words, abbreviations and address parts in Latin letters with what a
// Japanese speaker says for them.
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_WORD_TABLE_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_WORD_TABLE_H_

#include <cstddef>
#include <string_view>

#include "converter/written_forms/unit_table.h"

namespace yomiran {

// The word of the table that text spells from position i on: the longest
// entry written there (letters in any case, since normalization puts runs
// of three or more in upper case) that no Latin letter follows when it
// ends in a letter. Null when
// there is none; else *length is the number of code units it covers.
// Entries: names of products and services (ＷＩ－ＦＩ ワイファイ, ＰＹＴＨＯＮ
// パイソン, Ｃ＃ シーシャープ) and abbreviations with their points (ｅ．ｇ．
// たとえば, Ｄｒ． ドクター).
const WrittenReading* FindLatinWord(std::u16string_view text, size_t i, size_t* length);

// An abbreviation that stands before a number (ｐ．１２ ページ, Ｖｅｒ．２．０
// バージョン): the entry written at i, with its point, when a digit follows
// it (after one space at most). Null when there is none; else *length as
// for FindLatinWord, the space included.
const WrittenReading* FindNumberAbbreviation(std::u16string_view text, size_t i,
                                             size_t* length);

// The scheme of an address written at i (ｈｔｔｐｓ：／／) with its reading
// letter by letter and its marks by name. Null when there is none; else
// *length is the number of code units it covers.
const WrittenReading* FindScheme(std::u16string_view text, size_t i, size_t* length);

// The reading of a whole part of an address between its points and slashes
// (ＣＯＭ コム, ｊｐ ジェイピー, ＷＷＷ ダブリューダブリューダブリュー), empty
// when the part has none of its own.
std::u16string_view AddressPartReading(std::u16string_view part);

// Whether part is a last part that makes a dotted word an address or a
// file name: a top-level domain or a file extension (ｃｏｍ, ｊｐ, ｈｔｍｌ).
bool IsAddressEnding(std::u16string_view part);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_WORD_TABLE_H_
