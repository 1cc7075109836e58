// The characters that number words are recognised by, and what each means.
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_CHAR_TABLE_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_CHAR_TABLE_H_

#include <cstdint>

namespace yomiran {

enum class NumberCharKind : uint8_t {
  kDigit,
  kSmallUnit,  // 十, 百, 千
  kBigUnit,    // 万, 億, 兆
  kComma,
  kPoint,
};

struct NumberChar {
  char16_t unit;  // the UTF-16 code unit
  NumberCharKind kind;
  // A digit's value, or a unit's power of ten (1, 2, 3 for 十, 百, 千; 4, 8,
  // 12 for 万, 億, 兆).
  uint8_t value;

  bool IsUnit() const {
    return kind == NumberCharKind::kSmallUnit || kind == NumberCharKind::kBigUnit;
  }
  // Whether a number may begin with it: a digit, or 十, 百 or 千 standing
  // for one of themselves (十五, 百円). 万, 億 and 兆, commas and points
  // only follow a number.
  bool BeginsNumber() const {
    return kind == NumberCharKind::kDigit || kind == NumberCharKind::kSmallUnit;
  }
};

// The entry of unit in the table (full-width and kanji digits, 〇 and ○,
// the units 十 to 兆, the commas 、 and ，, the points ． and ・), or null.
const NumberChar* FindNumberChar(char16_t unit);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_CHAR_TABLE_H_
