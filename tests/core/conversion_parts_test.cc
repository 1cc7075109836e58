// A long text's sentence handed over part by part renders as the whole
// sentence does, in every form, on the built dictionary.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Yomiran.h"
#include "base/utf8.h"
#include "converter/core/converter.h"
#include "converter/core/text_stretches.h"
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"

namespace yomiran {
namespace {

// Sentences with what runs over from phrase to phrase and word to word:
// numbers with counters, pauses and questions, ー, Latin words and
// symbols, a line without punctuation, emoji and spaces. Repeated, they
// make a text of many stretches whose cuts fall in every kind of place.
constexpr char kSentences[] =
    "本を３冊と鉛筆を１２本買いました。駅までは歩いてどのくらいかかりますか？"
    "すごーーーい！ ChatGPT と Python で 10:30 に 3〜5人、約1.5kmを歩いた "
    "ーーーあー、えーと😊雨です。今日は２０２７年１月１日で何階ですか"
    "カレーライスとコーヒー";

std::string LongText() {
  std::string text;
  while (text.size() < 12 * kMaxStretchUnits * 3) text += kSentences;
  return text;
}

using WholeRender = std::function<bool(const PhoneticSentence&, std::string*, std::string*)>;
using PartsRenderer = std::function<std::unique_ptr<SentenceRenderer>(std::string*)>;

class ConversionPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileProblem problem;
    if (converter_.Open(DictionaryFiles{YOMIRAN_SYSTEM_DICTIONARY_DIR, ""}, &problem) !=
        YOMIRAN_OK)
      GTEST_SKIP() << "no dictionary in " YOMIRAN_SYSTEM_DICTIONARY_DIR;
    converter_.set_words(true);
  }

  // Converts text; render sees the phonetic string and the sentence.
  template <typename Render>
  void Convert(const std::string& text, SentenceRenderer* parts, Render render) {
    converter_.set_part_renderer(parts);
    EXPECT_EQ(converter_.ConvertUtf8(text,
                                     [&](const std::u16string& phonetic) {
                                       render(phonetic, converter_.sentence());
                                       return YOMIRAN_OK;
                                     }),
              YOMIRAN_OK);
    converter_.set_part_renderer(nullptr);
  }

  Converter converter_;
};

TEST_F(ConversionPartsTest, EveryFormRendersTheSameInParts) {
  const std::string text = LongText();
  std::u16string wholePhonetic;
  size_t wholePhrases = 0;
  Convert(text, nullptr, [&](const std::u16string& phonetic, const PhoneticSentence& sentence) {
    wholePhonetic = phonetic;
    wholePhrases = sentence.phrases.size();
  });
  const struct {
    const char* name;
    WholeRender whole;
    PartsRenderer parts;
  } forms[] = {
      {"kana", RenderKana, MakeKanaRenderer},
      {"phonemes", RenderPhonemeLine, MakePhonemeLineRenderer},
      {"prosody", RenderProsodyLine, MakeProsodyLineRenderer},
      {"spoken",
       [](const PhoneticSentence& sentence, std::string* out, std::string* error) {
         std::u16string spoken;
         if (!RenderSpokenPhonetic(sentence, &spoken, error)) return false;
         *out = Utf8(spoken);
         return true;
       },
       MakeSpokenPhoneticRenderer},
      {"json",
       [&](const PhoneticSentence& sentence, std::string* out, std::string* error) {
         return RenderJson(text, sentence, out, error);
       },
       [&](std::string* out) { return MakeJsonRenderer(text, out); }},
      {"words",
       [&](const PhoneticSentence& sentence, std::string* out, std::string* error) {
         return RenderWords(text, sentence, out, error);
       },
       [&](std::string* out) { return MakeWordsRenderer(text, out); }},
  };
  for (const auto& form : forms) {
    std::string whole;
    std::string error;
    Convert(text, nullptr, [&](const std::u16string&, const PhoneticSentence& sentence) {
      EXPECT_TRUE(form.whole(sentence, &whole, &error)) << error;
    });
    std::string inParts;
    const std::unique_ptr<SentenceRenderer> renderer = form.parts(&inParts);
    Convert(text, renderer.get(),
            [&](const std::u16string& phonetic, const PhoneticSentence& last) {
              EXPECT_TRUE(phonetic == wholePhonetic) << form.name;
              // The parts before went to the renderer as the text was
              // converted; the last is a stretch's.
              EXPECT_LT(last.phrases.size() * 10, wholePhrases) << form.name;
              EXPECT_TRUE(renderer->Finish(last, &error)) << error;
            });
    EXPECT_TRUE(inParts == whole) << form.name << ": lengths " << inParts.size() << ", "
                                  << whole.size();
  }
}

}  // namespace
}  // namespace yomiran
