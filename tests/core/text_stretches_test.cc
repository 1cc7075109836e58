#include "converter/core/text_stretches.h"

#include <gtest/gtest.h>

#include <string>

namespace yomiran {
namespace {

// A text of n copies of unit.
std::u16string Repeated(size_t n, char16_t unit) { return std::u16string(n, unit); }

TEST(StretchEndTest, AShortTextIsOneStretch) {
  EXPECT_EQ(StretchEnd(u"", 0), 0u);
  const std::u16string text = Repeated(kMaxStretchUnits, u'あ');
  EXPECT_EQ(StretchEnd(text, 0), text.size());
  // What is left after begin counts, not the whole text.
  const std::u16string longer = Repeated(kMaxStretchUnits + 10, u'あ');
  EXPECT_EQ(StretchEnd(longer, 10), longer.size());
}

TEST(StretchEndTest, CutsAtTheBestSafePointInTheSecondHalf) {
  const size_t half = kMaxStretchUnits / 2;
  struct Case {
    const char* name;
    std::u16string text;
    size_t end;
  };
  std::u16string sentence = Repeated(2 * kMaxStretchUnits, u'あ');
  sentence[half + 10] = u'。';
  sentence[half + 20] = u'、';  // a later comma loses to the sentence mark
  std::u16string question = Repeated(2 * kMaxStretchUnits, u'あ');
  question[kMaxStretchUnits - 1] = u'？';
  std::u16string comma = Repeated(2 * kMaxStretchUnits, u'あ');
  comma[half + 5] = u'、';
  comma[half + 30] = u'\u3000';
  std::u16string space = Repeated(2 * kMaxStretchUnits, u'あ');
  space[half + 30] = u'\u3000';
  std::u16string scripts = Repeated(2 * kMaxStretchUnits, u'あ');
  for (size_t k = half + 100; k < scripts.size(); ++k) scripts[k] = u'ア';
  std::u16string early = Repeated(2 * kMaxStretchUnits, u'あ');
  early[half - 10] = u'。';  // in the first half: too short a stretch
  const Case cases[] = {
      {"sentence mark", sentence, half + 11},
      {"question mark at the very end", question, kMaxStretchUnits},
      {"comma before a space", comma, half + 6},
      {"space", space, half + 31},
      {"change of script", scripts, half + 100},
      {"nothing safe: the longest stretch", early, kMaxStretchUnits},
  };
  for (const Case& c : cases) EXPECT_EQ(StretchEnd(c.text, 0), c.end) << c.name;
}

TEST(StretchEndTest, NeverSplitsASurrogatePair) {
  // The longest stretch from 1 would end between the halves of a pair.
  std::u16string text = u"ああ";
  while (text.size() < 2 * kMaxStretchUnits) text += u"\U00020BB7";  // 𠮷
  EXPECT_EQ(StretchEnd(text, 1), kMaxStretchUnits);
  EXPECT_EQ(StretchEnd(text, 2), 2 + kMaxStretchUnits);
}

}  // namespace
}  // namespace yomiran
