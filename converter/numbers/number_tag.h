// The numbers (notation/number_tag.h) that replace a run of number words:
//   NUM   a long plain digit string
//   NUMK  a quantity; a counter only with a counter word, a mode only when
//         the counter's token has mode bytes
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_

#include <cstddef>

#include "converter/numbers/number_words.h"

namespace yomiran {

// The least value that a NUMK tag cannot carry.
constexpr uint64_t kNumberValueLimit = 10000000000000000;  // 10^16

// Gives word start the NUM number of words [start, start + length), all
// digits.
void BuildNumTag(NumberWords* words, size_t start, size_t length);

// Gives word start the NUMK number of words [start, start + length); with
// hasCounter the last word is the counter. Returns false, changing nothing,
// when the value computed from units is kNumberValueLimit or more.
bool BuildNumkTag(NumberWords* words, size_t start, size_t length, bool hasCounter);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_TAG_H_
