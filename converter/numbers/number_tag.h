// The number tags that replace a run of number words in the phonetic
// string:
//   <NUM VAL="digits">                 a long plain digit string
//   <NUMK VAL="value" COUNTER="kana" MODE="mode">
//                                      a quantity; COUNTER only with a
//                                      counter word, MODE only when the
//                                      counter's token has mode bytes
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_

#include <cstddef>

#include "converter/numbers/number_words.h"

namespace yomiran {

// The least value that a NUMK tag cannot carry.
constexpr uint64_t kNumberValueLimit = 10000000000000000;  // 10^16

// Appends the NUM tag of words [start, start + length), all digits, to the
// verbatim text of word start.
void BuildNumTag(NumberWords* words, size_t start, size_t length);

// Appends the NUMK tag of words [start, start + length) to the verbatim text
// of word start; with hasCounter the last word is the counter. Returns false,
// appending nothing, when the value computed from units is kNumberValueLimit
// or more.
bool BuildNumkTag(NumberWords* words, size_t start, size_t length, bool hasCounter);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_
