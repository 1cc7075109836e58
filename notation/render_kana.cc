// The katakana reading.
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

// Both pauses are a comma of the reading; sentence marks stay.
std::string_view ReadingMark(PhrasePause pause) {
  switch (pause) {
    case PhrasePause::kNone: return "";
    case PhrasePause::kComma:
    case PhrasePause::kPause: return "、";
    case PhrasePause::kPeriod: return "。";
    case PhrasePause::kQuestion: return "？";
  }
  return "";
}

}  // namespace

bool RenderKana(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  out->clear();
  SpokenPhrase phrase;
  for (const PhoneticPhrase& written : sentence.phrases) {
    if (!SpeakPhrase(written, &phrase, error)) {
      out->clear();
      return false;
    }
    AppendSpokenKana(phrase, out);
    *out += ReadingMark(phrase.pause);
  }
  return true;
}

}  // namespace yomiran
