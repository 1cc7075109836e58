// The phonetic string written back from its parts.
#include "notation/mora_spelling.h"
#include "notation/number_tag.h"
#include "notation/phrase_marks.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

void AppendMark(char16_t mark, std::u16string* out) {
  if (mark != 0) *out += mark;
}

}  // namespace

void AppendPhonetic(const PhoneticSentence& sentence, std::u16string* out) {
  for (const PhoneticPhrase& phrase : sentence.phrases) {
    AppendMark(BoundaryMark(phrase.boundary), out);
    for (size_t i = 0; i < phrase.items.size(); ++i) {
      const PhraseItem& item = phrase.items[i];
      if (item.IsNumber()) {
        AppendNumberTagText(phrase.numbers[static_cast<size_t>(item.number)], out);
      } else {
        *out += MoraSpelling(item.code, item.devoiced);
      }
      if (phrase.accent == static_cast<int32_t>(i + 1)) *out += u'\'';
    }
    AppendMark(PauseMark(phrase.pause), out);
  }
}

std::u16string RenderPhonetic(const PhoneticSentence& sentence) {
  std::u16string out;
  AppendPhonetic(sentence, &out);
  return out;
}

bool RenderSpokenPhonetic(const PhoneticSentence& sentence, std::u16string* out,
                          std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  for (const SpokenPhrase& phrase : phrases) {
    AppendMark(BoundaryMark(phrase.boundary), out);
    for (size_t i = 0; i < phrase.morae.size(); ++i) {
      *out += MoraSpelling(phrase.morae[i].code, phrase.morae[i].devoiced);
      if (phrase.accent == static_cast<int32_t>(i + 1)) *out += u'\'';
    }
    AppendMark(PauseMark(phrase.pause), out);
  }
  return true;
}

}  // namespace yomiran
