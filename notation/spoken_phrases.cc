/*
 * Turns written phrases, whose items are morae or number tags, into plain runs of mora codes.
 * SpeakPhrase walks the items once: a mora is copied, a number tag goes through the number reader,
 * whose kana MatchMora cuts into codes. The accent changes its unit on the way, from a count of
 * items to a count of morae. SpeakPhrases keeps the result for a whole sentence, PhraseSpeaker for
 * one phrase at a time, and a failure comes back as false or null with the message in *error.
 */
#include "notation/spoken_phrases.h"

#include <algorithm>

#include "base/utf8.h"
#include "notation/mora_code_table.h"
#include "notation/mora_spelling.h"
#include "notation/number_reader.h"

namespace yomiran {
namespace {

// The tag as the message quotes it: its first characters, so that a tag
// of a long number does not fill the message.
constexpr size_t kQuotedTagUnits = 40;

std::string TagUtf8(const NumberTag& tag) {
  std::string text;
  const std::u16string tagText = NumberTagText(tag);
  // A tag of 50 units is quoted by its first 40 and "..."; one of exactly 40 is quoted whole.
  size_t quoted = std::min(tagText.size(), kQuotedTagUnits);
  // Never split a surrogate pair.
  if (quoted < tagText.size() && quoted > 0 && tagText[quoted - 1] >= 0xD800 &&
      tagText[quoted - 1] <= 0xDBFF)
    --quoted;
  AppendUtf8FromUtf16(tagText.data(), quoted, &text);
  if (quoted < tagText.size()) text += "...";
  return text;
}

bool AppendNumberMorae(const NumberTag& tag, SpokenPhrase* phrase, int* accent,
                       std::string* error) {
  SpokenNumber speech;
  if (!ReadNumber(tag, &speech)) {
    *error = "the number tag " + TagUtf8(tag) + " cannot be spoken";
    return false;
  }
  SpokenNumberPlace place;
  place.tag = tag;
  place.firstMora = phrase->morae.size();
  std::u16string_view kana = speech.kana;
  while (!kana.empty()) {
    const MoraMatch match = MatchMora(kana);
    if (match.length == 0) {
      *error = "the number tag " + TagUtf8(tag) + " is spoken in other kana than morae";
      return false;
    }
    phrase->morae.push_back({match.code, match.devoiced});
    kana.remove_prefix(match.length);
  }
  // The reader counts its accent from the number's first mora, the phrase from its own: with three
  // morae before the number, an accent of 2 becomes 5. An accent outside the number's morae counts
  // as none.
  place.moraCount = phrase->morae.size() - place.firstMora;
  *accent = speech.accent > 0 && static_cast<size_t>(speech.accent) <= place.moraCount
                ? static_cast<int>(place.firstMora) + speech.accent
                : 0;
  phrase->numbers.push_back(std::move(place));
  return true;
}

}  // namespace

void AppendSpokenKana(const SpokenPhrase& phrase, std::string* out) {
  for (const SpokenMora& mora : phrase.morae) *out += MoraSpellingUtf8(mora.code, false);
}

bool SpeakPhrase(const PhoneticPhrase& written, SpokenPhrase* spoken, std::string* error) {
  spoken->boundary = written.boundary;
  spoken->pause = written.pause;
  spoken->accent = 0;
  spoken->morae.clear();
  spoken->numbers.clear();
  int numberAccent = 0;
  for (size_t i = 0; i < written.items.size(); ++i) {
    const PhraseItem& item = written.items[i];
    if (item.IsNumber()) {
      int accent = 0;
      if (!AppendNumberMorae(written.numbers[static_cast<size_t>(item.number)], spoken, &accent,
                             error))
        return false;
      // A number read flat gives 0 and so leaves the place to a later number.
      if (numberAccent == 0) numberAccent = accent;
    } else {
      spoken->morae.push_back({item.code, item.devoiced});
    }
    // The mark counts items: with a mora and then a number of four morae, accent 2 is met after
    // the number and becomes mora 5.
    if (written.accent == static_cast<int32_t>(i + 1)) {
      spoken->accent = static_cast<int32_t>(spoken->morae.size());
      // A nucleus after a number cannot rest on its ン, ッ or ー.
      if (item.IsNumber() && spoken->accent > 0)
        spoken->accent =
            NucleusOffSpecialMora(spoken->accent, spoken->morae[spoken->accent - 1].code);
    }
  }
  if (written.accent == 0) spoken->accent = numberAccent;
  return true;
}

bool SpeakPhrases(const PhoneticSentence& sentence, std::vector<SpokenPhrase>* phrases,
                  std::string* error) {
  phrases->clear();
  error->clear();
  phrases->resize(sentence.phrases.size());
  for (size_t p = 0; p < sentence.phrases.size(); ++p) {
    if (!SpeakPhrase(sentence.phrases[p], &(*phrases)[p], error)) {
      phrases->clear();
      return false;
    }
  }
  return true;
}

const SpokenPhrase* PhraseSpeaker::Speak(size_t p, std::string* error) {
  if (p == spokenIndex_) return &spoken_;
  // SpeakPhrase overwrites spoken_ even when it fails, so the old index must go first, or a later
  // call for that phrase would get a half-written one.
  spokenIndex_ = static_cast<size_t>(-1);
  if (!SpeakPhrase(sentence_.phrases[p], &spoken_, error)) return nullptr;
  spokenIndex_ = p;
  return &spoken_;
}

}  // namespace yomiran
