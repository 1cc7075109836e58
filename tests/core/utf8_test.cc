#include "base/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace yomiran {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u16string units;
};

// A continuation byte shifts the value left by 6 bits and adds its own low 6, whatever came
// before: 'a' is 0x61, so "a\x80" gives 0x1840.
TEST(Utf8Test, DecoderTakesEveryContinuationByteAndDropsWhatUtf16CannotHold) {
  // Literals such as "\xE3" "a" are split because a hex escape would take in the 'a' as another
  // digit. Strings holding a NUL are built with a length, or they would end at it.
  const DecodeCase cases[] = {
      {"ascii", "abc", u"abc"},
      {"two bytes", "\xC3\xA9", u"\u00E9"},
      {"three bytes", "\xE6\x9D\xB1", u"東"},
      {"four bytes become a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"stray continuation extends the value", "a\x80", u"\u1840"},
      {"surrogate value is dropped", "\xED\xA0\x80", u""},
      {"above U+10FFFF is dropped", "\xF7\xBF\xBF\xBF", u""},
      {"lead without continuation emits its bits", "\xE3" "a", u"\u0003a"},
      {"0xC0 before ascii emits zero", std::string("\xC0" "a", 2), std::u16string(u"\0a", 2)},
      {"overlong form is taken as it is", "\xC1\x81", u"A"},
  };
  for (const DecodeCase& c : cases) {
    std::u16string out;
    AppendUtf16FromUtf8(c.bytes.data(), c.bytes.size(), &out);
    EXPECT_EQ(out, c.units) << c.name;
    EXPECT_EQ(Utf16(c.bytes), c.units) << c.name;
  }
}

// The decoder's rule, one byte at a time: a lead byte starts a value with
// its bits, a continuation byte appends six, and the value is written when
// the next byte continues it no further.
std::u16string DecodeByteByByte(const std::string& bytes) {
  std::u16string out;
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) value = byte;
    else if (byte < 0xC0) value = value * 64 + (byte & 0x3F);
    else if (byte < 0xE0) value = byte & 0x1F;
    else if (byte < 0xF0) value = byte & 0x0F;
    else value = byte & 0x07;
    if (i + 1 < bytes.size() && (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) continue;
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) continue;
    if (value >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(value));
    }
  }
  return out;
}

TEST(Utf8Test, DecoderGivesWhatTheByteByByteRuleGivesOnAnyBytes) {
  // Bytes drawn mostly from the kinds that meet in sequences: ASCII,
  // continuations, and leads of two, three (the surrogates' ED among them)
  // and four bytes and beyond.
  const unsigned char kinds[] = {'a', 0x00, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC3,
                                 0xE3, 0xED, 0xEF, 0xF0, 0xF4, 0xF7, 0xFF};
  std::mt19937 random(20270102);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) byte = static_cast<char>(kinds[random() % sizeof kinds]);
    std::u16string out = u"x";  // appended to, not replaced
    AppendUtf16FromUtf8(bytes.data(), bytes.size(), &out);
    ASSERT_EQ(out, u"x" + DecodeByteByByte(bytes)) << ::testing::PrintToString(bytes);
  }
}

TEST(Utf8Test, NulTerminatedDecoderStopsAtTheTerminator) {
  std::u16string out;
  AppendUtf16FromUtf8("ab\0cd", &out);
  EXPECT_EQ(out, u"ab");
}

struct EncodeCase {
  const char* name;
  std::u16string units;
  std::string bytes;
};

TEST(Utf8Test, EncoderJoinsPairsAndTakesLoneSurrogatesAsTheySay) {
  const EncodeCase cases[] = {
      {"ascii", u"abc", "abc"},
      {"two bytes", u"\u00E9", "\xC3\xA9"},
      {"three bytes", u"東", "\xE6\x9D\xB1"},
      {"pair becomes four bytes", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {"lone low surrogate is its offset", u"\xDC41", "A"},
      {"high surrogate before a plain unit is dropped", u"\xD83D" "a", "a"},
      {"high surrogate at the end is dropped", u"a\xD83D", "a"},
      // The dropped surrogate does not join a low one after the plain unit.
      {"dropped before ascii", u"\xD83D" "a" "\xDC41", "aA"},
      {"dropped before three bytes", u"\xD83D" "東" "\xDC41", "\xE6\x9D\xB1" "A"},
      {"edges of two and three bytes", u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
  };
  for (const EncodeCase& c : cases) {
    std::string out;
    AppendUtf8FromUtf16(c.units.data(), c.units.size(), &out);
    EXPECT_EQ(out, c.bytes) << c.name;
    EXPECT_EQ(Utf8(c.units), c.bytes) << c.name;
    // Appending keeps what out held.
    out = "<";
    AppendUtf8FromUtf16(c.units.data(), c.units.size(), &out);
    EXPECT_EQ(out, "<" + c.bytes) << c.name;
    // A text of many units (written into the string's room, not on the
    // stack as a word's is) gives the same bytes: the case repeated to
    // 1,000 units, and to 64 and 65 where the two ways meet (exactly for a
    // case of one unit).
    for (size_t units : {size_t{64}, size_t{65}, size_t{1000}}) {
      std::u16string longUnits;
      std::string longBytes;
      while (longUnits.size() + c.units.size() <= units) {
        longUnits += c.units;
        longBytes += c.bytes;
      }
      out = "<";
      AppendUtf8FromUtf16(longUnits.data(), longUnits.size(), &out);
      EXPECT_EQ(out, "<" + longBytes) << c.name << " x" << longUnits.size();
    }
  }
}

struct ValidityCase {
  const char* name;
  std::string bytes;
  size_t invalidAt;  // the offset FindInvalidUtf8 gives; size() when valid
};

// The offset is the start of the broken sequence, not the byte that breaks it: in "\xE6\x9D" "a"
// the 'a' stands at 2, but the result is 0. Empty input also gives 0, which equals its size and so
// means valid.
TEST(Utf8Test, ValidityCheckFindsTheFirstByteOutsideAWellFormedSequence) {
  const ValidityCase cases[] = {
      {"empty", "", 0},
      {"ascii and a NUL", std::string("a\0b", 3), 3},
      {"one of each length", "a\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x98\x80", 10},
      {"edges of the planes", "\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", 9},
      {"stray continuation", "ab\x80", 2},
      {"overlong two bytes", "a\xC1\x81", 1},
      {"overlong three bytes", "\xE0\x9F\xBF", 0},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
      {"surrogate", "\xE6\x9D\xB1\xED\xA0\x80", 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
      {"lead byte beyond F4", "\xF5\x80\x80\x80", 0},
      {"cut at the end", "ab\xE6\x9D", 2},
      {"cut by ascii", "\xE6\x9D" "a", 0},
      {"Latin-1 text", "caf\xE9", 3},
  };
  for (const ValidityCase& c : cases)
    EXPECT_EQ(FindInvalidUtf8(c.bytes.data(), c.bytes.size()), c.invalidAt) << c.name;
}

}  // namespace
}  // namespace yomiran
