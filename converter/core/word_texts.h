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
#include "notation/phonetic_sentence.h"

namespace yomiran {

// The base form that rule gives key (UTF-8): key without its last rule.cut
// units, then rule.append; empty when key is shorter than the cut.
// AppendDerivedBaseForm writes it at the end of *out.
std::string DerivedBaseForm(std::u16string_view key, const BaseFormRule& rule);
void AppendDerivedBaseForm(std::u16string_view key, const BaseFormRule& rule, std::string* out);

// The reading (katakana, UTF-8) that follows from a word's key and its
// codes (a token record's, as pronounced): a key written all in kana is
// its own reading, in katakana; any other key reads as its codes, where a
// long-vowel mark after a mora of a key that holds a kanji stands for the
// vowel a dictionary writes there (ア, イ or ウ after the a, i and u
// rows, イ after the e row, ウ after the o row: 学校 ガッコウ, 先生
// センセイ). Codes that are no mora are left out. AppendDerivedReading
// writes it at the end of *out.
std::string DerivedReading(std::u16string_view key, const uint8_t* codes, size_t count);
void AppendDerivedReading(std::u16string_view key, const uint8_t* codes, size_t count,
                          std::string* out);

// Where the texts of a word come from: the system lexicon with its
// word-text table (empty for a dictionary without one) and the user
// lexicon.
struct WordTextSources {
  const WordTextTable* table = nullptr;
  const Lexicon* system = nullptr;
  const Lexicon* user = nullptr;
};

// The texts of the word of token, which matched key, written into word's
// baseForm, dictionaryReading and chainRule (which the caller gives empty):
// for a record of the system lexicon what the table gives (one search of
// its block index and of its stored rows; a derived text is written in
// place, not built apart); for a user word its key as the base form and
// the reading of its key and codes, without a chain rule; nothing for any
// other token (an unknown word, a dictionary without the table). Empty
// texts stand for what the word lacks.
void DescribeWordTexts(const WordTextSources& sources, const uint8_t* token,
                       std::u16string_view key, SentenceWord* word);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_WORD_TEXTS_H_
