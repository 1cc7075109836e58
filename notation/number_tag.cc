/*
 * Writes a number's tag by appending its pieces in order to the caller's string, keeping what that
 * string already holds.
 */
#include "notation/number_tag.h"

namespace yomiran {

void AppendNumberTagText(const NumberTag& tag, std::u16string* out) {
  *out += tag.counted ? kNumkTagOpening : kNumTagOpening;
  *out += tag.value;
  *out += kAttributeQuote;
  // With counted set but counter empty, the tag closes right after VAL, and a mode that is set is
  // dropped.
  if (tag.counted && !tag.counter.empty()) {
    *out += kCounterAttribute;
    *out += tag.counter;
    *out += kAttributeQuote;
    if (!tag.mode.empty()) {
      *out += kModeAttribute;
      *out += tag.mode;
      *out += kAttributeQuote;
    }
  }
  *out += kTagClosing;
}

std::u16string NumberTagText(const NumberTag& tag) {
  std::u16string text;
  AppendNumberTagText(tag, &text);
  return text;
}

}  // namespace yomiran
