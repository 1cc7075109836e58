// The words of the sentence, one a line.
#include <algorithm>

#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"
#include "notation/text_room.h"

namespace yomiran {
namespace {

void AppendWordLine(const WordText& text, std::string* out) {
  size_t texts = text.surface.size() + text.reading.size() + text.pron.size() +
                 text.baseForm.size() + text.dictionaryReading.size();
  for (std::string_view feature : text.features) texts += feature.size();
  TextRoom room(out, 64 + 2 * TextRoom::kMostDigits + texts);
  room.Put(text.surface);
  room.Put('\t');
  for (size_t i = 0; i < text.features.size(); ++i) {
    if (i > 0) room.Put(',');
    room.Put(text.features[i]);
  }
  room.Put('\t');
  room.Put(text.reading);
  room.Put('\t');
  room.Put(text.pron);
  room.Put('\t');
  room.PutNumber(text.word->accent);
  room.Put('/');
  room.PutNumber(text.word->moraCount);
  if (text.word->opensPhrase) {
    room.Put("\tstart\t");
  } else {
    room.Put("\tjoin\t");
  }
  room.Put(WordKindName(text.word->kind));
  room.Put('\t');
  room.Put(text.baseForm);
  room.Put('\t');
  room.Put(text.dictionaryReading);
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
