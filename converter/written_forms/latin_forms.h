// Words in Latin letters as a Japanese speaker reads them: addresses and
// file names part by part, words and abbreviations of the table
// (latin_word_table.h) by their usual readings.
//
//   ｗｗｗ．ｇｏｏｇｌｅ．ｃｏｍ  -> ダブリューダブリューダブリュードットＧＯＯＧＬＥドットコム
//   ｉｎｆｏ＠ｅｘａｍｐｌｅ．ｃｏｍ -> インフォアットＥＸＡＭＰＬＥドットコム
//   ｈｔｔｐｓ：／／ｅｘａｍｐｌｅ．ｃｏｍ／ａ -> エイチティーティーピーエス
//                                 コロンスラッシュスラッシュＥＸＡＭＰＬＥドットコムスラッシュａ
//   ｐ．１２ -> ページ１２,  Ｗｉ－Ｆｉ -> ワイファイ
//
// A point inside an address or a file name is read ドット and never ends a
// sentence; a dotted word is an address when it has a scheme (ｈｔｔｐ：／／),
// begins with ｗｗｗ., holds ＠ before a point, or ends in a top-level
// domain or a file extension. Parts of an address without a reading of
// their own stay in letters for the analysis to read (a word of a
// dictionary, or one of the Latin reader, converter/accent/latin_reader.h).
#ifndef YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_FORMS_H_
#define YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_FORMS_H_

#include <cstddef>
#include <string_view>

#include "converter/written_forms/spoken_writer.h"

namespace yomiran {

// At position i of the normalized text: when a word in Latin letters
// begins there (a letter after no letter or digit) and is an address, a
// word of the table or an abbreviation before a number, writes what a
// speaker says for it and returns the code units it covers; otherwise 0
// and nothing written. The work at one position is bounded, so a text of
// any length is read in linear time.
size_t SpellLatinForm(std::u16string_view text, size_t i, SpokenWriter* out);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_WRITTEN_FORMS_LATIN_FORMS_H_
