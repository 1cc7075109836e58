// The sentence a conversion leaves in the engine: the phonetic string is
// rendered from it, and it keeps what the string cannot carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "dictionary/pos_class.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TestDictionary;
using testing::Token;

constexpr uint16_t kNumberId = 2;
constexpr uint16_t kCounterId = 3;

// 三 and ３ numbers, 階 and 回 both counters read カ'イ.
class ConversionSentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<uint8_t> kai = {15, 11};  // カイ
    image_ = TestDictionary()
                 .PosClass(kNumberId, kNumberClass)
                 .PosClass(kCounterId, kCounterClass)
                 .Word(u"３", Token(kNumberId, 0, {20, 150}, 1))
                 .Word(u"階", Token(kCounterId, 0, kai, 1))
                 .Word(u"回", Token(kCounterId, 0, kai, 1))
                 .Build();
    ASSERT_EQ(AttachImages(&engine_, ViewOf(image_), ByteView{}), YOMIRAN_OK);
  }

  std::u16string Convert(const std::u16string& text) {
    std::u16string result;
    EXPECT_EQ(yomiran::Convert(&engine_, text.c_str(), &result), YOMIRAN_OK);
    return result;
  }

  std::string image_;
  ConversionEngine engine_;
};

TEST_F(ConversionSentenceTest, ThePhoneticStringIsTheSentenceRendered) {
  const std::u16string result = Convert(u"３階");
  EXPECT_EQ(result, u"<NUMK VAL=\"3\" COUNTER=\"カ'イ\">。");
  EXPECT_EQ(RenderPhonetic(engine_.sentence), result);
}

// The tags of 階 and 回 are the same; the counter word in the sentence
// tells them apart when the number is spoken.
TEST_F(ConversionSentenceTest, CountersOfOneReadingAreSpokenApart) {
  const struct {
    const char16_t* text;
    const char16_t* spoken;
  } cases[] = {{u"３階", u"サンガイ"}, {u"３回", u"サンカイ"}};
  for (const auto& c : cases) {
    Convert(c.text);
    ASSERT_EQ(engine_.sentence.phrases.size(), 1u);
    ASSERT_EQ(engine_.sentence.phrases[0].numbers.size(), 1u);
    EXPECT_EQ(engine_.sentence.phrases[0].numbers[0].counterWord,
              std::u16string(c.text).substr(1));
    std::vector<SpokenPhrase> spoken;
    std::string error;
    ASSERT_TRUE(SpeakPhrases(engine_.sentence, &spoken, &error)) << error;
    EXPECT_EQ(SpokenKana(spoken[0]), c.spoken);
  }
}

}  // namespace
}  // namespace yomiran
