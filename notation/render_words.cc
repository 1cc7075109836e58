// The words of the sentence, one a line.
#include <charconv>

#include "notation/renderers.h"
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

bool WriteWords(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                std::string* error) {
  // The phrases are spoken in text order as the words reach them (a number
  // word needs its phrase's spoken morae), every phrase that holds a number
  // once at least: one that cannot be spoken fails the rendering.
  PhraseSpeaker speaker(sentence);
  size_t checked = 0;  // the phrases before it are spoken or hold no number
  auto speakThrough = [&](size_t end) {
    for (; checked < end; ++checked)
      if (!sentence.phrases[checked].numbers.empty() && speaker.Speak(checked, error) == nullptr)
        return false;
    return true;
  };
  std::string decoded;
  input = DecodedText(input, &decoded);
  WordDescriber describer(input);
  WordText text;
  for (const SentenceWord& word : sentence.words) {
    const SpokenPhrase* numberPhrase = nullptr;
    if (word.kind == WordKind::kNumber && word.phrase >= 0 &&
        static_cast<size_t>(word.phrase) < sentence.phrases.size()) {
      const auto phrase = static_cast<size_t>(word.phrase);
      if (!speakThrough(phrase + 1)) return false;
      numberPhrase = speaker.Speak(phrase, error);
      if (numberPhrase == nullptr) return false;
    }
    describer.Describe(word, numberPhrase, &text);
    if (!out->empty()) *out += '\n';
    AppendWordLine(text, out);
  }
  return speakThrough(sentence.phrases.size());
}

}  // namespace

bool RenderWords(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                 std::string* error) {
  out->clear();
  if (WriteWords(input, sentence, out, error)) return true;
  out->clear();
  return false;
}

}  // namespace yomiran
