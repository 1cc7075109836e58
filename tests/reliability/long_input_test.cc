// Pathological texts convert in full: the result code is 0 and the text
// that follows them is still read. yomiran-long-inputs measures time and
// memory at the full sizes; here they are at most 10,000 code units (every
// code unit once: all 65,535).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "tests/reliability/reliability_texts.h"
#include "tests/reliability/system_dictionary.h"

namespace yomiran {
namespace {

constexpr size_t kMaxLength = 10000;
// The tail every text gets, and the end of its reading.
constexpr char16_t kTail[] = u"、東京。";
constexpr char kTailReading[] = "トーキョー。";

class LongInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int code = -1;
    handle_ = Yomiran_Create(testing::kSystemDictionaryFolder, &code);
    if (handle_ == nullptr) GTEST_SKIP() << "no dictionary (" << code << ")";
  }
  void TearDown() override { Yomiran_Release(handle_); }

  // Converts text through the UTF-16 variant; the code goes to *code.
  std::string Convert(const std::u16string& text, int* code) {
    std::vector<char16_t> out(16 * text.size() + 64);
    *code = Yomiran_Convert_utf16(handle_, text.c_str(), out.data(),
                                  static_cast<uint32_t>(out.size()));
    return Utf8(out.data());
  }

  ConverterHandle* handle_ = nullptr;
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(LongInputTest, PathologicalTextsConvertUpToTheirEnd) {
  for (const PathologicalCase& c : PathologicalCases()) {
    const size_t length = c.fullLength == 0xFFFF ? c.fullLength : std::min(c.fullLength, kMaxLength);
    int code = -1;
    const std::string result = Convert(c.make(length) + kTail, &code);
    EXPECT_EQ(code, YOMIRAN_OK) << c.name;
    EXPECT_TRUE(EndsWith(result, kTailReading)) << c.name << ": ..."
                                                << result.substr(result.size() - std::min<size_t>(result.size(), 60));
  }
}

// Characters of no category (emoji and other characters beyond the basic
// plane, lone surrogates, control characters, scripts without a category)
// are passed over instead of ending the text.
TEST_F(LongInputTest, CharactersWithoutCategoryDoNotEndTheText) {
  const std::u16string texts[] = {
      u"\U0001F600", u"\U00020B9F", u"\xD800", u"\xDC00", u"\xDBFF\xDBFF", u"\x0001",
      u"\x007F",     u"\x0085",     u"\uAC00\uB098", u"\u0E01", u"\uFFFF",
  };
  for (const std::u16string& text : texts) {
    int code = -1;
    const std::string result = Convert(u"今日は" + text + kTail, &code);
    EXPECT_EQ(code, YOMIRAN_OK);
    EXPECT_TRUE(EndsWith(result, kTailReading)) << "U+" << std::hex << +text[0] << ": " << result;
  }
}

// A long run of digits may become one unknown word; it keeps its reading
// rather than lending a number tag only its first digit.
TEST_F(LongInputTest, LongDigitRunsKeepEveryDigit) {
  for (size_t length : {10, 52, 53, 100, 1000, 10000}) {
    std::u16string digits;
    while (digits.size() < length) digits += u"1234567890";
    digits.resize(length);
    int code = -1;
    const std::string result = Convert(digits, &code);
    EXPECT_EQ(code, YOMIRAN_OK);
    EXPECT_GE(result.size(), length) << length << " digits: " << result.substr(0, 80);
  }
}

}  // namespace
}  // namespace yomiran
