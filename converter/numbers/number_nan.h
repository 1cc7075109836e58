// 何 before a counter: the counter's first mora changes after its ン as it
// does after the ン of サン (何本 ナンボン, 何分 ナンプン, 何階 ナンガイ,
// 何百 ナンビャク), and keeps its form where サン keeps it (何回 ナンカイ).
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_NAN_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_NAN_H_

#include "converter/numbers/number_words.h"

namespace yomiran {

// Voices or half-voices the first mora of every counter (and of 百 and 千)
// that follows a word 何 read ナン in the same accent phrase or across a
// phrase boundary, but not across a pause.
void SoundCountersAfterNan(NumberWords* words);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_NAN_H_
