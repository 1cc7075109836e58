// The words of the sentence, one a line.
#include <algorithm>
#include <charconv>

#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

void AppendNumber(int32_t value, std::string* out) {
  char digits[16];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out->append(digits, static_cast<size_t>(end.ptr - digits));
}

void AppendWordLine(const WordText& text, std::string* out) {
  *out += text.surface;
  *out += '\t';
  for (size_t i = 0; i < text.features.size(); ++i) {
    if (i > 0) *out += ',';
    *out += text.features[i];
  }
  *out += '\t';
  *out += text.reading;
  *out += '\t';
  *out += text.pron;
  *out += '\t';
  AppendNumber(text.word->accent, out);
  *out += '/';
  AppendNumber(text.word->moraCount, out);
  *out += text.word->opensPhrase ? "\tstart\t" : "\tjoin\t";
  *out += WordKindName(text.word->kind);
  *out += '\t';
  *out += text.baseForm;
  *out += '\t';
  *out += text.dictionaryReading;
}

// The lines of the words in text order. The phrases are spoken as the
// words reach them (a number word needs its phrase's spoken morae), every
// phrase that holds a number once at least: one that cannot be spoken
// fails the rendering.
class WordsRenderer : public SentenceRenderer {
 public:
  WordsRenderer(std::string_view input, std::string* out)
      : SentenceRenderer(out), input_(DecodedText(input, &decoded_)), describer_(input_) {}

 private:
  bool WritePart(const PhoneticSentence& part, size_t phrases, size_t words, bool,
                 std::string* error) override {
    PhraseSpeaker speaker(part);
    size_t checked = 0;  // the phrases before it are spoken or hold no number
    auto speakThrough = [&](size_t end) {
      for (; checked < end; ++checked)
        if (!part.phrases[checked].numbers.empty() && speaker.Speak(checked, error) == nullptr)
          return false;
      return true;
    };
    for (size_t w = 0; w < words; ++w) {
      const SentenceWord& word = part.words[w];
      const SpokenPhrase* numberPhrase = nullptr;
      if (word.kind == WordKind::kNumber && word.phrase >= 0 &&
          static_cast<size_t>(word.phrase) < part.phrases.size()) {
        const auto phrase = static_cast<size_t>(word.phrase);
        if (!speakThrough(std::min(phrase + 1, phrases))) return false;
        numberPhrase = speaker.Speak(phrase, error);
        if (numberPhrase == nullptr) return false;
      }
      describer_.Describe(word, numberPhrase, &text_);
      if (!out_->empty()) *out_ += '\n';
      AppendWordLine(text_, out_);
    }
    return speakThrough(phrases);
  }

  std::string decoded_;
  const std::string_view input_;
  WordDescriber describer_;
  WordText text_;
};

}  // namespace

std::unique_ptr<SentenceRenderer> MakeWordsRenderer(std::string_view input, std::string* out) {
  return std::make_unique<WordsRenderer>(input, out);
}

bool RenderWords(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                 std::string* error) {
  return WordsRenderer(input, out).Finish(sentence, error);
}

}  // namespace yomiran
