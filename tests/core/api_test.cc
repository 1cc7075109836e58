// The exported conversion functions: argument checks, encodings and the
// size rules of their output buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Yomiran.h"
#include "tests/support/converter_over_image.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::ConverterOverImage;
using testing::TestDictionary;
using testing::Token;

// One word, 漢字, read カンジ without accent: a one-word sentence is written
// as its morae alone.
std::string OneWordDictionary() {
  return TestDictionary().Word(u"漢字", Token(1, 0, {15, 150, 121})).Build();
}

class ConvertTest : public ConverterOverImage<::testing::Test, OneWordDictionary> {};

// Each call has one bad argument among good ones, so each check is tested on its own. The x put in
// beforehand shows whether a refused call wrote to the buffer.
TEST_F(ConvertTest, NullArgumentsAndZeroSizeAre101WithOutputUntouched) {
  char out8[8] = "x";
  char16_t out16[8] = u"x";
  EXPECT_EQ(Yomiran_Convert_utf8(nullptr, "漢字", out8, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf8(handle_, nullptr, out8, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf8(handle_, "漢字", nullptr, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf8(handle_, "漢字", out8, 0), 101);
  EXPECT_EQ(Yomiran_Convert_utf16(nullptr, u"漢字", out16, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf16(handle_, nullptr, out16, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf16(handle_, u"漢字", nullptr, 8), 101);
  EXPECT_EQ(Yomiran_Convert_utf16(handle_, u"漢字", out16, 0), 101);
  EXPECT_EQ(Yomiran_Convert_sjis(nullptr, "a", out8, 8), 101);
  EXPECT_EQ(Yomiran_Convert_sjis(handle_, nullptr, out8, 8), 101);
  EXPECT_EQ(Yomiran_Convert_sjis(handle_, "a", nullptr, 8), 101);
  EXPECT_EQ(Yomiran_Convert_sjis(handle_, "a", out8, 0), 101);
  EXPECT_STREQ(out8, "x");
  EXPECT_EQ(out16[0], u'x');
}

TEST_F(ConvertTest, EmptyInputGivesEmptyOutputInEveryEncoding) {
  // Starting from x, an empty buffer proves that the terminator was written.
  char out8[8] = "x";
  char16_t out16[8] = u"x";
  EXPECT_EQ(Yomiran_Convert_utf8(handle_, "", out8, 8), 0);
  EXPECT_STREQ(out8, "");
  EXPECT_EQ(Yomiran_Convert_utf16(handle_, u"", out16, 8), 0);
  EXPECT_EQ(out16[0], 0);
  // The UTF-8 call has emptied out8; without a new x the next check would pass even if nothing
  // were written.
  std::strcpy(out8, "x");
  EXPECT_EQ(Yomiran_Convert_sjis(handle_, "", out8, 8), 0);
  EXPECT_STREQ(out8, "");
}

// The size counts char16_t units with the terminator: 3 leaves room for カン, 1 for the terminator
// alone. The code stays 0 when the result is cut, so it does not tell the caller of the loss.
TEST_F(ConvertTest, Utf16ResultIsCutToTheBuffer) {
  struct Case {
    uint32_t size;
    std::u16string output;
  } cases[] = {{1, u""}, {2, u"カ"}, {3, u"カン"}, {4, u"カンジ"}, {16, u"カンジ"}};
  for (const Case& c : cases) {
    char16_t out[16];
    EXPECT_EQ(Yomiran_Convert_utf16(handle_, u"漢字", out, c.size), 0) << c.size;
    EXPECT_EQ(std::u16string(out), c.output) << c.size;
  }
}

// Unlike UTF-16, a result that is too long is not cut: 9 bytes and a terminator need 10, and with
// size 9 the call returns 105 and leaves an empty string.
TEST_F(ConvertTest, Utf8ResultMustFitWithItsTerminator) {
  const std::string result = "カンジ";  // 9 bytes
  struct Case {
    uint32_t size;
    int code;
    std::string output;
  } cases[] = {{10, 0, result}, {9, 105, ""}, {3, 105, ""}, {64, 0, result}};
  for (const Case& c : cases) {
    char out[64];
    EXPECT_EQ(Yomiran_Convert_utf8(handle_, "漢字", out, c.size), c.code) << c.size;
    EXPECT_EQ(std::string(out), c.output) << c.size;
  }
}

TEST_F(ConvertTest, Utf8InputIsSeenUpToADecodedZero) {
  char out[32];
  // The literal is split because \xC0a would be read as one escape. The text counts as ended at
  // the \xC0, so the 漢字 behind it gives nothing, and this is no error.
  EXPECT_EQ(Yomiran_Convert_utf8(handle_, "\xC0" "a漢字", out, sizeof out), 0);
  EXPECT_STREQ(out, "");
}

// The 6 bytes and their terminator take 7. That size already returns 105, although the whole
// result is in the buffer; code 0 needs a byte to spare.
TEST_F(ConvertTest, AnsiResultExactlyFillingTheBufferIs105) {
  const std::string input = "\x8A\xBF\x8E\x9A";              // 漢字 in code page 932
  const std::string result = "\x83\x4A\x83\x93\x83\x57";  // カンジ, 6 bytes
  struct Case {
    int32_t size;
    int code;
    std::string output;
  } cases[] = {{8, 0, result}, {7, 105, result}, {6, 100, ""}};
  for (const Case& c : cases) {
    char out[16] = {};
    EXPECT_EQ(Yomiran_Convert_sjis(handle_, input.c_str(), out, c.size), c.code) << c.size;
    // An empty output in the table means that the buffer is not checked after code 100, not that
    // it must be empty.
    if (!c.output.empty()) {
      EXPECT_EQ(std::string(out), c.output) << c.size;
    }
  }
}

}  // namespace
}  // namespace yomiran
