// The system dictionary converts exactly the same with the word lexicon's
// index and without it (its signature spoiled, so that the trie is searched):
// the sample sentences, and a stretch of each pathological text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/system_dictionary.h"
#include "tests/reliability/reliability_texts.h"
#include "tests/reliability/system_dictionary.h"

namespace yomiran {
namespace {

// In code units. It bounds the time, since each text is converted twice, once per image.
constexpr size_t kPathologicalLength = 3000;

// Holds two copies of the dictionary image that differ in a single bit. SetUp proves that the
// first maps with an index and the second without one; otherwise the test could compare the same
// search with itself and still pass.
class LexiconIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::ReadSystemDictionary(&indexed_))
      GTEST_SKIP() << "no ymdic.bin in " << testing::kSystemDictionaryFolder;
    const ByteView image{reinterpret_cast<const uint8_t*>(indexed_.data()), indexed_.size()};
    SystemSectionBodies bodies;
    ASSERT_EQ(FindSystemSections(image, &bodies), kSystemSectionCount);
    const ByteView words = bodies[kWordSection];
    Lexicon lexicon;
    ASSERT_EQ(MapLexicon(words, &lexicon), kLexiconOk);
    ASSERT_FALSE(lexicon.index.empty()) << "ymdic.bin has no index";

    // The signature sits after the HDR1 frame header and the header text.
    const size_t wordsAt = static_cast<size_t>(words.data - image.data);
    // The copy has the same layout, so wordsAt, measured in the first image, is valid in it too.
    plain_ = indexed_;
    // Flipping a bit changes the byte whatever it held, which storing a fixed value would not
    // ensure. The lexicon must still map as kLexiconOk below, just with an empty index.
    plain_[wordsAt + kFrameHeaderSize + kLexiconIndexOffset] ^= 0x20;
    Lexicon plain;
    ASSERT_EQ(MapLexicon(ByteView{reinterpret_cast<const uint8_t*>(plain_.data()) + wordsAt,
                                  words.size},
                         &plain),
              kLexiconOk);
    ASSERT_TRUE(plain.index.empty());
  }

  static std::vector<std::string> ConvertAll(const std::string& image,
                                             const std::vector<std::u16string>& texts) {
    int code = -1;
    ConverterHandle* handle = Yomiran_Create_Ptr(image.data(), nullptr, &code);
    EXPECT_EQ(code, YOMIRAN_OK);
    std::vector<std::string> results;
    for (const std::u16string& text : texts) {
      // Sixteen units for each input unit plus 64, so a text of 3,000 units gets 48,064. The
      // result is then cut at its terminator.
      std::u16string out(16 * text.size() + 64, u'\0');
      const int result = Yomiran_Convert_utf16(handle, text.c_str(), &out[0],
                                               static_cast<uint32_t>(out.size()));
      out.resize(std::char_traits<char16_t>::length(out.c_str()));
      // The result code goes in front of the text, so two conversions that give the same text but
      // different codes also count as different.
      results.push_back(std::to_string(result) + " " + Utf8(out));
    }
    Yomiran_Release(handle);
    return results;
  }

  std::string indexed_;
  std::string plain_;
};

TEST_F(LexiconIndexTest, ConversionsAreTheSameWithAndWithoutTheIndex) {
  std::vector<std::u16string> texts = SampleSentences();
  for (const PathologicalCase& c : PathologicalCases())
    texts.push_back(c.make(std::min(c.fullLength, kPathologicalLength)));
  const std::vector<std::string> withIndex = ConvertAll(indexed_, texts);
  const std::vector<std::string> withoutIndex = ConvertAll(plain_, texts);
  ASSERT_EQ(withIndex.size(), withoutIndex.size());
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(withIndex[i], withoutIndex[i]) << Utf8(texts[i].substr(0, 40));
}

}  // namespace
}  // namespace yomiran
