// The phonetic string written back from its parts.
#include "notation/mora_spelling.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

std::u16string_view BoundaryMark(PhraseBoundary boundary) {
  switch (boundary) {
    case PhraseBoundary::kNone: return u"";
    case PhraseBoundary::kPhrase: return u"/";
    case PhraseBoundary::kWeak: return u"+";
  }
  // For a value outside the enumeration: no mark is written, as for a phrase without a boundary.
  return u"";
}

std::u16string_view PauseMark(PhrasePause pause) {
  switch (pause) {
    case PhrasePause::kNone: return u"";
    case PhrasePause::kComma: return u"、";
    case PhrasePause::kPause: return u",";
    case PhrasePause::kPeriod: return u"。";
    case PhrasePause::kQuestion: return u"？";
  }
  return u"";
}

}  // namespace

// Writes each phrase in the order boundary, items with the accent mark among them, then pause. A
// phrase without items still writes its boundary and pause marks.
std::u16string RenderPhonetic(const PhoneticSentence& sentence) {
  std::u16string out;
  for (const PhoneticPhrase& phrase : sentence.phrases) {
    out += BoundaryMark(phrase.boundary);
    for (size_t i = 0; i < phrase.items.size(); ++i) {
      const PhraseItem& item = phrase.items[i];
      if (item.IsNumber()) {
        // The tag is rebuilt from its attributes. The index is used unchecked, so a sentence built
        // by hand must keep it within the phrase's numbers.
        out += NumberTagText(phrase.numbers[static_cast<size_t>(item.number)]);
      } else {
        out += MoraSpelling(item.code, item.devoiced);
      }
      // The accent counts items from 1, and a number tag is one item: accent 2 puts the mark after
      // items[1]. Accent 0 matches no item, so a flat phrase gets no mark.
      if (phrase.accent == static_cast<int32_t>(i + 1)) out += u'\'';
    }
    out += PauseMark(phrase.pause);
  }
  return out;
}

bool RenderSpokenPhonetic(const PhoneticSentence& sentence, std::u16string* out,
                          std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  // Fails before anything is appended, so *out stays empty.
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  for (const SpokenPhrase& phrase : phrases) {
    *out += BoundaryMark(phrase.boundary);
    for (size_t i = 0; i < phrase.morae.size(); ++i) {
      *out += MoraSpelling(phrase.morae[i].code, phrase.morae[i].devoiced);
      // Here the accent counts morae, because SpeakPhrases has already moved it from items to the
      // spoken form.
      if (phrase.accent == static_cast<int32_t>(i + 1)) *out += u'\'';
    }
    *out += PauseMark(phrase.pause);
  }
  return true;
}

}  // namespace yomiran
