// The phonemes, alone and with the prosody symbols of the Japanese recipes
// of ESPnet-style speech toolkits.
#include "notation/phrase_phonemes.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

constexpr char kPausePhoneme[] = "pau";

}  // namespace

bool RenderPhonemes(const PhoneticSentence& sentence, std::vector<std::string>* out,
                    std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  bool spoken = false;  // a phoneme is written: a pause may follow
  for (PhrasePhonemes& phrase : PhonemesOfPhrases(phrases)) {
    if (phrase.phonemes.empty()) continue;
    if (phrase.pauseBefore && spoken) out->push_back(kPausePhoneme);
    for (std::string& phoneme : phrase.phonemes) out->push_back(std::move(phoneme));
    spoken = true;
  }
  return true;
}

// The symbols go where the recipes put them from OpenJTalk's labels:
//   "^" first, "$" last, or "?" when the text ends in a question;
//   "_" for each pause between spoken phrases, "#" between phrases without
//   a pause;
//   "[" after the first mora of a phrase of two or more morae whose
//   nucleus is not its first mora (the pitch rises);
//   "]" after the nucleus, unless it is the phrase's last mora (the labels
//   tell a phrase accented on its last mora from a flat one by nothing).
bool RenderProsody(const PhoneticSentence& sentence, std::vector<std::string>* out,
                   std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  const std::vector<PhrasePhonemes> phonemes = PhonemesOfPhrases(phrases);
  out->push_back("^");
  bool spoken = false;
  bool question = false;
  for (size_t p = 0; p < phrases.size(); ++p) {
    const SpokenPhrase& phrase = phrases[p];
    const PhrasePhonemes& sounds = phonemes[p];
    if (sounds.phonemes.empty()) continue;
    if (spoken) out->push_back(sounds.pauseBefore ? "_" : "#");
    const size_t morae = sounds.moraEnds.size();
    size_t next = 0;
    for (size_t m = 0; m < morae; ++m) {
      for (; next < sounds.moraEnds[m]; ++next) out->push_back(sounds.phonemes[next]);
      const size_t position = m + 1;
      if (static_cast<size_t>(phrase.accent) == position && position != morae) {
        out->push_back("]");
      } else if (position == 1 && morae >= 2 && phrase.accent != 1) {
        out->push_back("[");
      }
    }
    spoken = true;
    question = phrase.pause == PhrasePause::kQuestion;
  }
  out->push_back(question ? "?" : "$");
  return true;
}

}  // namespace yomiran
