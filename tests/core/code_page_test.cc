#include "converter/core/code_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace yomiran {
namespace {

// The conversions are those of code page 932: always off Windows, on
// Windows when it is the process's ANSI code page (Wine takes it from
// LC_ALL=ja_JP.UTF-8).
bool CodePage932() {
#if defined(_WIN32)
  return GetACP() == 932;
#else
  return true;
#endif
}

#define SKIP_UNLESS_CODE_PAGE_932() \
  if (!CodePage932()) GTEST_SKIP() << "the process's ANSI code page is not 932"

TEST(CodePageTest, InputIsConvertedAndMalformedBytesReplaced) {
  SKIP_UNLESS_CODE_PAGE_932();
  const struct {
    const char* name;
    std::string input;
    std::u16string output;
  } cases[] = {
      {"ascii and kana", "a\x83\x41", u"aア"},
      {"half-width kana", "\xB1", u"\uFF71"},
      {"truncated double byte", "a\x81", u"a\u30FB"},
      // A lead byte takes the byte after it, whatever it is.
      {"invalid trail byte", "\x81\x20z", u"\u30FBz"},
      {"lead byte as trail byte", "\xA1\x82z", u"\uFF61\u30FB"},
      {"single bytes of the private use area", "\x80\xA0\xFD\xFE\xFF",
       u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
  };
  for (const auto& c : cases) {
    std::u16string out;
    ASSERT_TRUE(AnsiToUtf16(c.input.c_str(), &out)) << c.name;
    EXPECT_EQ(out, c.output) << c.name;
  }
}

TEST(CodePageTest, OutputReplacesMissingCharactersAndReportsTheFit) {
  SKIP_UNLESS_CODE_PAGE_932();
  char out[16];
  // One "?" for each unit of a surrogate pair; none of best fit ("\u00A5"
  // is not "\\").
  EXPECT_EQ(Utf16ToAnsi(u"ア\U0001F600b", out, sizeof out), kAnsiFits);
  EXPECT_EQ(std::string(out), "\x83\x41??b");
  EXPECT_EQ(Utf16ToAnsi(u"\u00A5\u2212\u0080\uF8F3", out, sizeof out), kAnsiFits);
  EXPECT_EQ(std::string(out), "??\x80\xFF");
  EXPECT_EQ(Utf16ToAnsi(u"\xDC41", out, sizeof out), kAnsiFits);
  EXPECT_EQ(std::string(out), "?");
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, 4), kAnsiExactFit);
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, 3), kAnsiDoesNotFit);
  EXPECT_EQ(Utf16ToAnsi(u"アb", out, -1), kAnsiDoesNotFit);
}

// Every single byte and every lead byte with every byte after it (and a
// "z", which shows what the pair took), and every unit of the Basic
// Multilingual Plane, converted and hashed by range. The digests are those
// of Windows's own conversion, which the conversion off Windows reproduces:
// the test runs on both.
uint64_t Mix(uint64_t hash, const void* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    hash ^= static_cast<const unsigned char*>(bytes)[i];
    hash *= 1099511628211ull;
  }
  return hash;
}
constexpr uint64_t kHashStart = 14695981039346656037ull;

TEST(CodePageTest, EveryByteSequenceConvertsAsOnWindows) {
  SKIP_UNLESS_CODE_PAGE_932();
  const struct {
    int first, end;
    uint64_t digest;
  } input[] = {
      {0x80, 0xA0, 0xcff11b98d3b54ab4ull},
      {0xA0, 0xE0, 0x86ed3c960fae84c1ull},
      {0xE0, 0xF0, 0xf72e32a46dbfae18ull},
      {0xF0, 0x100, 0xd57425aa417feab9ull},
  };
  for (const auto& range : input) {
    uint64_t hash = kHashStart;
    for (int lead = range.first; lead < range.end; ++lead) {
      for (int next = 0; next < 256; ++next) {
        std::string bytes(1, static_cast<char>(lead));
        if (next != 0) bytes += static_cast<char>(next);
        bytes += 'z';
        std::u16string out;
        ASSERT_TRUE(AnsiToUtf16(bytes.c_str(), &out));
        hash = Mix(Mix(hash, out.data(), out.size() * sizeof(char16_t)), "|", 1);
      }
    }
    EXPECT_EQ(hash, range.digest) << std::hex << "bytes " << range.first << " to " << range.end;
  }

  const struct {
    int first, end;
    uint64_t digest;
  } output[] = {
      {0x0001, 0x3000, 0x1c8da89c83c8787cull},
      {0x3000, 0xE000, 0xf73251c1bde5c9c1ull},
      {0xE000, 0x10000, 0xe4f7d64f00c580d9ull},
  };
  for (const auto& range : output) {
    uint64_t hash = kHashStart;
    for (int unit = range.first; unit < range.end; ++unit) {
      char out[8];
      ASSERT_NE(Utf16ToAnsi(std::u16string(1, static_cast<char16_t>(unit)), out, sizeof out),
                kAnsiDoesNotFit);
      hash = Mix(Mix(hash, out, std::char_traits<char>::length(out)), "|", 1);
    }
    EXPECT_EQ(hash, range.digest) << std::hex << "units " << range.first << " to " << range.end;
  }
}

}  // namespace
}  // namespace yomiran
