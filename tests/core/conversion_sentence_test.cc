// The sentence a conversion leaves in the engine: the phonetic string is
// rendered from it, and it keeps what the string cannot carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/conversion_engine.h"
#include "converter/core/dictionary_loader.h"
#include "dictionary/frame.h"
#include "dictionary/pos_class.h"
#include "dictionary/system_dictionary.h"
#include "dictionary/word_feature_table.h"
#include "notation/mora_code_table.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TestDictionary;
using testing::Token;

constexpr uint16_t kNounId = 1;
constexpr uint16_t kNumberId = 2;
constexpr uint16_t kCounterId = 3;
constexpr uint16_t kSymbolId = 4;

// ３ a number, 階 and 回 both counters read カ'イ, 、 and 雨.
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
                 .Word(u"、", Token(kSymbolId, 0, {kCommaCode}))
                 .Word(u"雨", Token(kNounId, 0, {10, 42}, 1))
                 .Build();
    // The part-of-speech names ride after the word lexicon.
    AppendFrame(&image_, kWordFeatureMagic,
                EncodeWordFeatureTable({"", "名詞,一般,*,*,*,*", "名詞,数,*,*,*,*",
                                        "名詞,接尾,助数詞,*,*,*", "記号,読点,*,*,*,*"}));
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
    std::string kana;
    AppendSpokenKana(spoken[0], &kana);
    EXPECT_EQ(kana, Utf8(c.spoken));
  }
}

// Asked for words, the conversion gives one per word of the text, with its
// span in the caller's text: a number run is one word, punctuation a word
// of its own, and a character the analysis never saw (a control character)
// goes with the word before it.
TEST_F(ConversionSentenceTest, WordsTileTheCallersText) {
  EXPECT_TRUE(Convert(u"雨、３階").size() > 0);
  EXPECT_TRUE(engine_.sentence.words.empty());

  engine_.wantWords = true;
  const std::u16string text = u"雨\u0001、３階";
  const std::u16string result = Convert(text);
  EXPECT_EQ(RenderPhonetic(engine_.sentence), result);
  const std::vector<SentenceWord>& words = engine_.sentence.words;
  ASSERT_EQ(words.size(), 3u);
  const struct {
    WordKind kind;
    std::u16string surface;
    std::string_view features;
    size_t codes;
    int32_t phrase;
    int32_t number;
    bool opensPhrase;
  } expected[] = {
      {WordKind::kWord, u"雨\u0001", "名詞,一般,*,*,*,*", 2, 0, -1, true},
      {WordKind::kSymbol, u"、", "記号,読点,*,*,*,*", 0, 0, -1, false},
      {WordKind::kNumber, u"３階", "名詞,数,*,*,*,*", 0, 1, 0, true},
  };
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].kind, expected[i].kind) << i;
    EXPECT_EQ(text.substr(words[i].start, words[i].length), expected[i].surface) << i;
    EXPECT_EQ(words[i].features, expected[i].features) << i;
    EXPECT_EQ(words[i].moraCodes.size(), expected[i].codes) << i;
    EXPECT_EQ(words[i].phrase, expected[i].phrase) << i;
    EXPECT_EQ(words[i].number, expected[i].number) << i;
    EXPECT_EQ(words[i].opensPhrase, expected[i].opensPhrase) << i;
  }
}

TEST_F(ConversionSentenceTest, NoWordBeginsInsideACharacter) {
  // Characters outside the BMP that the analysis reads unit by unit: the
  // second half of a pair stays in the word of the first.
  engine_.wantWords = true;
  for (const std::u16string text : {u"\U00020B9F", u"雨\U00020B9F", u"\U0001F600\U00020B9F雨",
                                    u"雨\U00020B9Fる"}) {
    Convert(text);
    size_t end = 0;
    for (const SentenceWord& word : engine_.sentence.words) {
      EXPECT_EQ(word.start, end) << Utf8(text);
      if (word.start < text.size()) {
        EXPECT_FALSE(text[word.start] >= 0xDC00 && text[word.start] <= 0xDFFF) << Utf8(text);
      }
      end = word.start + word.length;
    }
    if (!engine_.sentence.words.empty()) EXPECT_EQ(end, text.size()) << Utf8(text);
  }
}

}  // namespace
}  // namespace yomiran
