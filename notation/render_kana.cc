// The katakana reading.
#include "base/utf8.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

// Both pauses are a comma of the reading; sentence marks stay.
std::u16string_view ReadingMark(PhrasePause pause) {
  switch (pause) {
    case PhrasePause::kNone: return u"";
    case PhrasePause::kComma:
    case PhrasePause::kPause: return u"、";
    case PhrasePause::kPeriod: return u"。";
    case PhrasePause::kQuestion: return u"？";
  }
  return u"";
}

}  // namespace

bool RenderKana(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  std::u16string kana;
  for (const SpokenPhrase& phrase : phrases) {
    kana += SpokenKana(phrase);
    kana += ReadingMark(phrase.pause);
  }
  AppendUtf8FromUtf16(kana.data(), kana.size(), out);
  return true;
}

}  // namespace yomiran
