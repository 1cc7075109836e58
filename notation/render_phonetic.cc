// The phonetic string written back from its parts, in UTF-16 or UTF-8.
#include "base/utf8.h"
#include "notation/mora_spelling.h"
#include "notation/number_tag.h"
#include "notation/phrase_marks.h"
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

// The text the string is written into.
struct Utf16Text {
  std::u16string* out;
  void Mora(uint8_t code, bool devoiced) const { *out += MoraSpelling(code, devoiced); }
  void Tag(const NumberTag& tag) const { AppendNumberTagText(tag, out); }
  void Mark(char16_t mark) const {
    // A mark of 0 stands for no mark, so callers can pass on the result of BoundaryMark or
    // PauseMark without testing it.
    if (mark != 0) *out += mark;
  }
};

struct Utf8Text {
  std::string* out;
  void Mora(uint8_t code, bool devoiced) const { *out += MoraSpellingUtf8(code, devoiced); }
  void Tag(const NumberTag& tag) const {
    const std::u16string text = NumberTagText(tag);
    AppendUtf8FromUtf16(text.data(), text.size(), out);
  }
  void Mark(char16_t mark) const {
    if (mark == 0) return;
    // A unit below 0x80, such as the accent mark, is the same single byte in UTF-8; a higher one
    // takes several bytes and goes through the converter.
    if (mark < 0x80) {
      *out += static_cast<char>(mark);
    } else {
      AppendUtf8FromUtf16(&mark, 1, out);
    }
  }
};

// Writes number tags as tags and speaks nothing, which is why it cannot fail. phrases must not
// exceed the sentence's phrase count. Text decides the encoding, so both encodings share one order
// of marks and items.
template <typename Text>
void WritePhonetic(const PhoneticSentence& sentence, size_t phrases, const Text& text) {
  for (size_t p = 0; p < phrases; ++p) {
    const PhoneticPhrase& phrase = sentence.phrases[p];
    text.Mark(BoundaryMark(phrase.boundary));
    for (size_t i = 0; i < phrase.items.size(); ++i) {
      const PhraseItem& item = phrase.items[i];
      if (item.IsNumber()) {
        text.Tag(phrase.numbers[static_cast<size_t>(item.number)]);
      } else {
        text.Mora(item.code, item.devoiced);
      }
      // The accent counts items from 1 and a number tag is one item: with accent 2 the mark
      // follows the item at i = 1. Accent 0 matches no item, so a flat phrase gets no mark.
      if (phrase.accent == static_cast<int32_t>(i + 1)) text.Mark(u'\'');
    }
    text.Mark(PauseMark(phrase.pause));
  }
}

// Writes a phrase with its numbers spoken (spoken is a buffer to reuse).
template <typename Text>
bool WriteSpoken(const PhoneticPhrase& written, SpokenPhrase* spoken, const Text& text,
                 std::string* error) {
  // Speaking comes before the first write, so a phrase that fails adds nothing to the text.
  if (!SpeakPhrase(written, spoken, error)) return false;
  text.Mark(BoundaryMark(spoken->boundary));
  for (size_t i = 0; i < spoken->morae.size(); ++i) {
    text.Mora(spoken->morae[i].code, spoken->morae[i].devoiced);
    // Here the accent counts spoken morae, not items. A tag read サンニン followed by デ is two items
    // but five morae, so the accent must come from spoken, not from written.
    if (spoken->accent == static_cast<int32_t>(i + 1)) text.Mark(u'\'');
  }
  text.Mark(PauseMark(spoken->pause));
  return true;
}

class SpokenPhoneticRenderer : public SentenceRenderer {
 public:
  using SentenceRenderer::SentenceRenderer;

 private:
  bool WritePart(const PhoneticSentence& part, size_t phrases, size_t, bool,
                 std::string* error) override {
    const Utf8Text text{out_};
    for (size_t p = 0; p < phrases; ++p)
      if (!WriteSpoken(part.phrases[p], &phrase_, text, error)) return false;
    return true;
  }

  SpokenPhrase phrase_;
};

}  // namespace

// Appends without clearing, so that calls for successive parts build up one string.
void AppendPhonetic(const PhoneticSentence& sentence, size_t phrases, std::u16string* out) {
  WritePhonetic(sentence, phrases, Utf16Text{out});
}

void AppendPhoneticUtf8(const PhoneticSentence& sentence, size_t phrases, std::string* out) {
  WritePhonetic(sentence, phrases, Utf8Text{out});
}

std::u16string RenderPhonetic(const PhoneticSentence& sentence) {
  std::u16string out;
  AppendPhonetic(sentence, sentence.phrases.size(), &out);
  return out;
}

bool RenderSpokenPhonetic(const PhoneticSentence& sentence, std::u16string* out,
                          std::string* error) {
  // SentenceRenderer writes only to a std::string, so this UTF-16 form loops over the phrases
  // itself and must empty *out both at the start and on failure.
  out->clear();
  const Utf16Text text{out};
  SpokenPhrase phrase;
  for (const PhoneticPhrase& written : sentence.phrases) {
    if (!WriteSpoken(written, &phrase, text, error)) {
      out->clear();
      return false;
    }
  }
  return true;
}

// *out is emptied here, when the renderer is made, not at the first Add.
std::unique_ptr<SentenceRenderer> MakeSpokenPhoneticRenderer(std::string* out) {
  return std::make_unique<SpokenPhoneticRenderer>(out);
}

}  // namespace yomiran
