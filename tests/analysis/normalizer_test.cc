#include "converter/analysis/normalizer.h"

#include <gtest/gtest.h>

#include <string>

#include "converter/core/utf8.h"

namespace yomiran {
namespace {

std::string Normalized(const std::u16string& input) {
  std::u16string output = u"stale";
  NormalizeText(input.c_str(), &output);
  EXPECT_LE(output.size(), input.size());
  return Utf8(output);
}

TEST(NormalizerTest, Examples) {
  struct Case {
    std::u16string input;
    const char* expected;
  };
  const Case cases[] = {
      // Latin letters: runs of three or more become upper case.
      {u"abc", u8"ＡＢＣ"},
      {u"ab", u8"ａｂ"},
      {u"a b c", u8"ａ\u3000ｂ\u3000ｃ"},
      {u"abcＤe", u8"ＡＢＣＤＥ"},
      {u"x1yz", u8"ｘ１ｙｚ"},
      {u"ａｂｃ ab", u8"ＡＢＣ\u3000ａｂ"},
      // Half-width katakana; sound marks stay separate.
      {u"ｱｲｳ", u8"アイウ"},
      {u"ﾊﾟ", u8"\u30CF\u309C"},
      {u"ｶﾞ", u8"\u30AB\u309B"},
      // A dash after raw kana becomes the prolonged sound mark.
      {u"あ\uFF5E", u8"あー"},
      {u"ア\u301C", u8"アー"},
      {u"ｱ\uFF0D", u8"アー"},
      {u"あ-", u8"あ\uFF0D"},  // the ASCII hyphen is no dash
      {u"あ~", u8"あ\uFF5E"},  // nor the ASCII tilde
      {u"あ\uFF5E\uFF5E", u8"あーー"},
      {u"あ\uFF0D\uFF0D", u8"あー\uFF0D"},
      {u"漢\uFF5E", u8"漢\uFF5E"},
      {u"\uFF5Eあ", u8"\uFF5Eあ"},
      {u"あ\n\uFF5E", u8"あ\uFF5E"},  // the raw predecessor is the line feed
      // Control characters go; ASCII widens; the rest stays.
      {u"\r\n\t", u8""},
      {u"a\r\nb", u8"ａｂ"},
      {u"", u8""},
      {u"!~", u8"！\uFF5E"},
      {u"\u007F\u00A0東京", u8"\u007F\u00A0東京"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Normalized(c.input), c.expected) << Utf8(c.input);
}

TEST(NormalizerTest, EveryHalfwidthKanaHasItsFullwidthForm) {
  std::u16string halfwidth;
  for (char16_t unit = u'\uFF61'; unit <= u'\uFF9F'; ++unit) halfwidth += unit;
  EXPECT_EQ(Normalized(halfwidth),
            u8"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
            u8"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン\u309B\u309C");
}

}  // namespace
}  // namespace yomiran
