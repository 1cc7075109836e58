// The phonemes, alone and with the prosody symbols of the Japanese recipes
// of ESPnet-style speech toolkits, as a list of strings or as one line.
#include "notation/phrase_phonemes.h"
#include "notation/renderers.h"
#include "notation/spoken_phrases.h"

namespace yomiran {
namespace {

constexpr char kPausePhoneme[] = "pau";

// Where the symbols go: one string each, or one line with a space between
// two.
struct SymbolList {
  std::vector<std::string>* out;
  void operator()(std::string_view symbol) const { out->emplace_back(symbol); }
};

struct SymbolLine {
  std::string* out;
  void operator()(std::string_view symbol) const {
    if (!out->empty()) *out += ' ';
    *out += symbol;
  }
};

template <typename Sink>
bool WritePhonemes(const PhoneticSentence& sentence, Sink sink, std::string* error) {
  SpokenPhrase phrase;
  PhrasePhonemes phonemes;
  bool spoken = false;  // a phoneme is written: a pause may follow
  for (const PhoneticPhrase& written : sentence.phrases) {
    if (!SpeakPhrase(written, &phrase, error)) return false;
    if (phonemes.Speaks(phrase)) {
      if (phonemes.pauseBefore() && spoken) sink(kPausePhoneme);
      spoken = true;
    }
    phonemes.Write(phrase, sink);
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
template <typename Sink>
bool WriteProsody(const PhoneticSentence& sentence, Sink sink, std::string* error) {
  SpokenPhrase phrase;
  PhrasePhonemes phonemes;
  sink("^");
  bool spoken = false;
  bool question = false;
  for (const PhoneticPhrase& written : sentence.phrases) {
    if (!SpeakPhrase(written, &phrase, error)) return false;
    if (!phonemes.Speaks(phrase)) {
      phonemes.Write(phrase, sink);  // a pause it closes with still counts
      continue;
    }
    if (spoken) sink(phonemes.pauseBefore() ? "_" : "#");
    const size_t morae = phrase.morae.size();
    const auto accent = static_cast<size_t>(phrase.accent);
    phonemes.Write(phrase, sink, [&](size_t m) {
      const size_t position = m + 1;
      if (accent == position && position != morae) {
        sink("]");
      } else if (position == 1 && morae >= 2 && accent != 1) {
        sink("[");
      }
    });
    spoken = true;
    question = phrase.pause == PhrasePause::kQuestion;
  }
  sink(question ? "?" : "$");
  return true;
}

// Runs write into out, which it empties first and again on failure.
template <typename Out, typename Write>
bool Rendered(Out* out, Write write) {
  out->clear();
  if (write()) return true;
  out->clear();
  return false;
}

}  // namespace

bool RenderPhonemes(const PhoneticSentence& sentence, std::vector<std::string>* out,
                    std::string* error) {
  return Rendered(out, [&] { return WritePhonemes(sentence, SymbolList{out}, error); });
}

bool RenderPhonemeLine(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  return Rendered(out, [&] { return WritePhonemes(sentence, SymbolLine{out}, error); });
}

bool RenderProsody(const PhoneticSentence& sentence, std::vector<std::string>* out,
                   std::string* error) {
  return Rendered(out, [&] { return WriteProsody(sentence, SymbolList{out}, error); });
}

bool RenderProsodyLine(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  return Rendered(out, [&] { return WriteProsody(sentence, SymbolLine{out}, error); });
}

}  // namespace yomiran
