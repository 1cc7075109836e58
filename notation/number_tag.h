// A number tag of the phonetic string, as its attributes are written:
//   <NUM VAL="digits">
//   <NUMK VAL="value" COUNTER="counter" MODE="mode">
#ifndef YOMIRAN_NOTATION_NUMBER_TAG_H_
#define YOMIRAN_NOTATION_NUMBER_TAG_H_

#include <string>

namespace yomiran {

struct NumberTag {
  bool counted = false;    // NUMK (a quantity) rather than NUM (a digit string)
  std::u16string value;    // VAL
  std::u16string counter;  // COUNTER, empty when absent
  std::u16string mode;     // MODE, empty when absent
};

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_NUMBER_TAG_H_
