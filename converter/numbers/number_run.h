// Runs of number words: a number, written as one word per digit, unit,
// comma or point, and the counter word that may follow it.
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_RUN_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_RUN_H_

#include <cstddef>

#include "converter/numbers/number_words.h"

namespace yomiran {

struct NumberRun {
  size_t start = 0;
  size_t length = 0;  // 0 when there is no run
};

// The next run at or after from: it starts with a word that may begin a
// number (a digit, 十, 百 or 千; see NumberChar::BeginsNumber) and takes
// number words while their units fall (兆 > 億 > 万, and 千 > 百 > 十 within
// each of those), ending before a unit that follows a point, after the last
// allowed unit of the same kind when a unit is out of order, or after a word
// followed by a separator. A point joins only between digits, and only the
// first one (１．２．３ is a run １．２; a point that ends a number stays
// out). A counter word right behind the number joins the run unless the
// number ends with a pause or sentence mark. A run that begins a digit
// string takes its digits and nothing else. Without a run the result is
// {words.size(), 0}.
NumberRun FindNumberRun(const NumberWords& words, size_t from);

// Builds the run's tag and merges the run into its first record. The tag is
// NUM for a digit string, and for plain digits that are no quantity: five
// or more with a leading zero, or more than sixteen. Every other run is a
// NUMK (with its counter when it has one): a number of plain digits is a
// quantity however long, 10000 is read イチマン. The run goes into its
// first record: that record takes the tag, the run's last separator and one
// placeholder mora per mora of the run, so that accents count across it;
// the other records are marked kSeparatorRemoved. When the tag cannot be
// built nothing changes. Returns whether the run was merged.
bool ConvertRun(NumberWords* words, size_t start, size_t length);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_RUN_H_
