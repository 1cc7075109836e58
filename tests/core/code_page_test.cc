/*
 * Checks the conversion between ANSI bytes and UTF-16 in both directions: what replaces input that
 * cannot be converted, and how the output side tells a result that fits from one that fills its
 * buffer exactly or is too long.
 */
#include "converter/core/code_page.h"

#include <gtest/gtest.h>

namespace yomiran {
namespace {

TEST(CodePageTest, InputIsConvertedAndMalformedBytesReplaced) {
  const struct {
    const char* name;
    std::string input;
    std::u16string output;
  } cases[] = {
      {"ascii and kana", "a\x83\x41", u"aア"},
      {"half-width kana", "\xB1", u"\uFF71"},
      {"truncated double byte", "a\x81", u"a\u30FB"},
      {"invalid trail byte", "\x81\x20z", u"\u30FB z"},
  };
  for (const auto& c : cases) {
    std::u16string out;
    ASSERT_TRUE(AnsiToUtf16(c.input.c_str(), &out)) << c.name;
    EXPECT_EQ(out, c.output) << c.name;
  }
}

TEST(CodePageTest, OutputReplacesMissingCharactersAndReportsTheFit) {
  char out[16];
  EXPECT_EQ(Utf16ToAnsi(u"ア\U0001F600b", out, sizeof out), kAnsiFits);
  EXPECT_EQ(std::string(out), "\x83\x41?b");
  // A low surrogate without its partner gives one ?, just as the whole pair did above.
  EXPECT_EQ(Utf16ToAnsi(u"\xDC41", out, sizeof out), kAnsiFits);
  EXPECT_EQ(std::string(out), "?");
  // アb takes 2 + 1 bytes and a terminator, so size 4 is the exact fit and 3 is too small.
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, 4), kAnsiExactFit);
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, 3), kAnsiDoesNotFit);
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, -1), kAnsiDoesNotFit);
}

}  // namespace
}  // namespace yomiran
