// The working memory of conversions: kept between ordinary conversions so
// that they allocate nothing, given back after a long one.
#include "converter/core/conversion_engine.h"
#include "converter/core/converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/dictionary_loader.h"
#include "converter/core/text_stretches.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TestDictionary;
using testing::Token;

constexpr char16_t kShortText[] = u"漢字漢字";

// An engine on a dictionary of one word, 漢字 read カンジ.
class ConversionMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = TestDictionary().Word(u"漢字", Token(1, 0, {15, 150, 121})).Build();
    const ByteView system = ViewOf(image_);
    ASSERT_EQ(AttachImages(&engine_, system, ByteView{}), YOMIRAN_OK);
  }

  std::u16string Convert(const std::u16string& text) {
    std::u16string result;
    EXPECT_EQ(yomiran::Convert(&engine_, text.c_str(), &result), YOMIRAN_OK);
    return result;
  }

  // A text of count words 漢字.
  static std::u16string Words(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) text += u"漢字";
    return text;
  }

  // A text whose conversion needs well beyond kKeptWorkingBytes: analysed
  // stretch by stretch, it takes little more than its normalized and
  // spoken forms, 4 bytes a unit.
  static std::u16string LongText() { return Words(5000000); }

  std::string image_;
  ConversionEngine engine_;
};

TEST_F(ConversionMemoryTest, OrdinaryConversionsKeepTheirMemory) {
  const std::u16string first = Convert(kShortText);
  ReleaseExcessWorkingMemory(&engine_);
  const size_t kept = WorkingBytes(engine_);
  EXPECT_GT(kept, WorkingBytes(ConversionEngine()));
  EXPECT_LE(kept, kKeptWorkingBytes);

  EXPECT_EQ(Convert(kShortText), first);
  ReleaseExcessWorkingMemory(&engine_);
  EXPECT_GE(WorkingBytes(engine_), kept);
}

TEST_F(ConversionMemoryTest, ALongConversionGivesAllItsMemoryBack) {
  const std::u16string ordinary = Convert(kShortText);
  ReleaseExcessWorkingMemory(&engine_);
  const size_t kept = WorkingBytes(engine_);

  Convert(LongText());
  ASSERT_GT(WorkingBytes(engine_), kKeptWorkingBytes);
  ReleaseExcessWorkingMemory(&engine_);
  EXPECT_EQ(WorkingBytes(engine_), WorkingBytes(ConversionEngine()));

  // The engine works as before and grows back to what it needs.
  EXPECT_EQ(Convert(kShortText), ordinary);
  EXPECT_EQ(WorkingBytes(engine_), kept);
}

// A long text is analysed stretch by stretch: the lattice and the records
// are those of one stretch, however long the text, and the result is what
// the stretches give one after another.
TEST_F(ConversionMemoryTest, ALongTextIsAnalysedInStretches) {
  const std::u16string text = Words(100000);
  const std::u16string result = Convert(text);
  EXPECT_LE(engine_.records.size(), kMaxStretchUnits);
  EXPECT_LE(engine_.analyzer.LatticeBytes(), size_t{400} * kMaxStretchUnits * 4);
  // Every stretch converts as a text of its own, and each but the last
  // ends with a phrase boundary in place of the sentence mark.
  std::u16string expected;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = StretchEnd(text, begin);
    std::u16string stretch = Convert(text.substr(begin, end - begin));
    if (end < text.size()) {
      ASSERT_EQ(stretch.back(), u'。');
      stretch.back() = u'/';
    }
    expected += stretch;
    begin = end;
  }
  EXPECT_TRUE(result == expected) << "lengths " << result.size() << ", " << expected.size();
  EXPECT_GT(text.size() / kMaxStretchUnits, 40u);
}

// Through the exported functions the long result arrives whole, and the
// instance keeps nothing of the conversion.
TEST_F(ConversionMemoryTest, ExportedFunctionsGiveTheMemoryOfALongConversionBack) {
  const std::u16string text = Words(250000);
  const std::u16string expected = Convert(text);
  std::string expectedBytes;
  AppendUtf8FromUtf16(expected.data(), expected.size(), &expectedBytes);
  std::string textBytes;
  AppendUtf8FromUtf16(text.data(), text.size(), &textBytes);

  int code = -1;
  ConverterHandle* handle = Yomiran_Create_Ptr(image_.data(), nullptr, &code);
  ASSERT_EQ(code, YOMIRAN_OK);
  std::vector<char16_t> units(expected.size() + 1);
  EXPECT_EQ(Yomiran_Convert_utf16(handle, text.c_str(), units.data(),
                                  static_cast<uint32_t>(units.size())),
            YOMIRAN_OK);
  EXPECT_EQ(units.data(), expected);
  EXPECT_LE(WorkingBytes(handle->converter.engine()), kKeptWorkingBytes);

  std::vector<char> bytes(expectedBytes.size() + 1);
  EXPECT_EQ(Yomiran_Convert_utf8(handle, textBytes.c_str(), bytes.data(),
                                 static_cast<uint32_t>(bytes.size())),
            YOMIRAN_OK);
  EXPECT_EQ(bytes.data(), expectedBytes);
  EXPECT_LE(WorkingBytes(handle->converter.engine()), kKeptWorkingBytes);
  Yomiran_Release(handle);
}

}  // namespace
}  // namespace yomiran
