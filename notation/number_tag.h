// A number of the text: a quantity with its counter word, or a digit string.
// The phonetic string writes it as a tag:
//   <NUM VAL="digits">
//   <NUMK VAL="value" COUNTER="counter" MODE="mode">
// NumberTagText writes that tag and the phonetic reader reads it, both
// from the pieces below.
#ifndef YOMIRAN_NOTATION_NUMBER_TAG_H_
#define YOMIRAN_NOTATION_NUMBER_TAG_H_

#include <string>
#include <string_view>

namespace yomiran {

struct NumberTag {
  bool counted = false;    // NUMK (a quantity) rather than NUM (a digit string)
  std::u16string value;    // VAL
  std::u16string counter;  // COUNTER, empty when absent
  std::u16string mode;     // MODE, empty when absent
  // The counter as the text writes it (階, 回), when the converter knows
  // it; the tag does not carry it, so a tag read from a string leaves it
  // empty. Counters that sound alike but are spoken apart (サンガイ,
  // サンカイ) are told apart by it.
  std::u16string counterWord;
};

// The pieces of a tag's text.
constexpr std::u16string_view kNumTagOpening = u"<NUM VAL=\"";
constexpr std::u16string_view kNumkTagOpening = u"<NUMK VAL=\"";
constexpr std::u16string_view kCounterAttribute = u" COUNTER=\"";
constexpr std::u16string_view kModeAttribute = u" MODE=\"";
constexpr char16_t kAttributeQuote = u'"';
constexpr char16_t kTagClosing = u'>';

// The tag as the phonetic string writes it: the counter and the mode only
// in a NUMK tag, the mode only with a counter.
std::u16string NumberTagText(const NumberTag& tag);

// Appends that text to *out.
void AppendNumberTagText(const NumberTag& tag, std::u16string* out);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_NUMBER_TAG_H_
