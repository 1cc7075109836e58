// The base form, the dictionary reading and the accent-combination rule of
// a word of the analysis: what the word-text table of the system dictionary
// (dictionary/word_text_table.h) stores, or what follows from the word's
// key and record where it stores nothing. ymdic-build writes the table with
// these same derivations, so that it stores only where they fail.
// Thread-safe: the functions keep no state.
#ifndef YOMIRAN_CONVERTER_CORE_WORD_TEXTS_H_
#define YOMIRAN_CONVERTER_CORE_WORD_TEXTS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/lexicon_image.h"
#include "dictionary/word_text_table.h"

namespace yomiran {

// The base form that rule gives key (UTF-8): key without its last rule.cut
// units, then rule.append; empty when key is shorter than the cut.
std::string DerivedBaseForm(std::u16string_view key, const BaseFormRule& rule);

// The reading (katakana, UTF-8) that follows from a word's key and its
// codes (a token record's, as pronounced): a key written all in kana is
// its own reading, in katakana; any other key reads as its codes, where a
// long-vowel mark after a mora of a key that holds a kanji stands for the
// vowel a dictionary writes there (ア, イ or ウ after the a, i and u
// rows, イ after the e row, ウ after the o row: 学校 ガッコウ, 先生
// センセイ). Codes that are no mora are left out.
std::string DerivedReading(std::u16string_view key, const uint8_t* codes, size_t count);

// Where the texts of a word come from: the system lexicon with its
// word-text table (empty for a dictionary without one) and the user
// lexicon.
struct WordTextSources {
  const WordTextTable* table = nullptr;
  const Lexicon* system = nullptr;
  const Lexicon* user = nullptr;
};

struct WordTexts {
  std::string baseForm;        // UTF-8
  std::string reading;         // katakana, UTF-8
  std::string_view chainRule;  // into the dictionary image
};

// The texts of the word of token, which matched key: for a record of the
// system lexicon what the table gives; for a user word its key as the base
// form and the reading of its key and codes, without a chain rule; nothing
// for any other token (an unknown word, a dictionary without the table).
// Empty texts stand for what the word lacks.
WordTexts DescribeWordTexts(const WordTextSources& sources, const uint8_t* token,
                            std::u16string_view key);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_WORD_TEXTS_H_
