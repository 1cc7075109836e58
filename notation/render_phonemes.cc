// The phonemes, alone and with the prosody symbols of the Japanese recipes
// of ESPnet-style speech toolkits, as a list of strings or as one line.
#include "notation/phrase_phonemes.h"
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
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

// The phonemes of phrases given in text order, "pau" at each pause between
// two phrases that speak.
template <typename Sink>
class PhonemeWriter {
 public:
  explicit PhonemeWriter(Sink sink) : sink_(sink) {}

  bool Write(const PhoneticSentence& part, size_t phrases, std::string* error) {
    for (size_t p = 0; p < phrases; ++p) {
      if (!SpeakPhrase(part.phrases[p], &phrase_, error)) return false;
      if (phonemes_.Speaks(phrase_)) {
        if (phonemes_.pauseBefore() && spoken_) sink_(kPausePhoneme);
        spoken_ = true;
      }
      phonemes_.Write(phrase_, sink_);
    }
    return true;
  }

  void End() {}

 private:
  Sink sink_;
  SpokenPhrase phrase_;
  PhrasePhonemes phonemes_;
  bool spoken_ = false;  // a phoneme is written: a pause may follow
};

// The symbols go where the recipes put them from OpenJTalk's labels:
//   "^" first, "$" last, or "?" when the text ends in a question;
//   "_" for each pause between spoken phrases, "#" between phrases without
//   a pause;
//   "[" after the first mora of a phrase of two or more morae whose
//   nucleus is not its first mora (the pitch rises);
//   "]" after the nucleus, unless it is the phrase's last mora (the labels
//   tell a phrase accented on its last mora from a flat one by nothing).
template <typename Sink>
class ProsodyWriter {
 public:
  explicit ProsodyWriter(Sink sink) : sink_(sink) { sink_("^"); }

  bool Write(const PhoneticSentence& part, size_t phrases, std::string* error) {
    for (size_t p = 0; p < phrases; ++p) {
      if (!SpeakPhrase(part.phrases[p], &phrase_, error)) return false;
      if (!phonemes_.Speaks(phrase_)) {
        phonemes_.Write(phrase_, sink_);  // a pause it closes with still counts
        continue;
      }
      if (spoken_) sink_(phonemes_.pauseBefore() ? "_" : "#");
      const size_t morae = phrase_.morae.size();
      const auto accent = static_cast<size_t>(phrase_.accent);
      phonemes_.Write(phrase_, sink_, [&](size_t m) {
        const size_t position = m + 1;
        if (accent == position && position != morae) {
          sink_("]");
        } else if (position == 1 && morae >= 2 && accent != 1) {
          sink_("[");
        }
      });
      spoken_ = true;
      question_ = phrase_.pause == PhrasePause::kQuestion;
    }
    return true;
  }

  void End() { sink_(question_ ? "?" : "$"); }

 private:
  Sink sink_;
  SpokenPhrase phrase_;
  PhrasePhonemes phonemes_;
  bool spoken_ = false;
  bool question_ = false;
};

// A writer of symbols on one line as a renderer of parts.
template <template <typename> class Writer>
class LineRenderer : public SentenceRenderer {
 public:
  explicit LineRenderer(std::string* out) : SentenceRenderer(out), writer_(SymbolLine{out}) {}

 private:
  bool WritePart(const PhoneticSentence& part, size_t phrases, size_t, bool,
                 std::string* error) override {
    return writer_.Write(part, phrases, error);
  }
  bool WriteEnd(std::string*) override {
    writer_.End();
    return true;
  }

  Writer<SymbolLine> writer_;
};

template <template <typename> class Writer>
bool RenderList(const PhoneticSentence& sentence, std::vector<std::string>* out,
                std::string* error) {
  out->clear();
  Writer<SymbolList> writer(SymbolList{out});
  if (writer.Write(sentence, sentence.phrases.size(), error)) {
    writer.End();
    return true;
  }
  out->clear();
  return false;
}

}  // namespace

std::unique_ptr<SentenceRenderer> MakePhonemeLineRenderer(std::string* out) {
  return std::make_unique<LineRenderer<PhonemeWriter>>(out);
}

std::unique_ptr<SentenceRenderer> MakeProsodyLineRenderer(std::string* out) {
  return std::make_unique<LineRenderer<ProsodyWriter>>(out);
}

bool RenderPhonemes(const PhoneticSentence& sentence, std::vector<std::string>* out,
                    std::string* error) {
  return RenderList<PhonemeWriter>(sentence, out, error);
}

bool RenderPhonemeLine(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  return LineRenderer<PhonemeWriter>(out).Finish(sentence, error);
}

bool RenderProsody(const PhoneticSentence& sentence, std::vector<std::string>* out,
                   std::string* error) {
  return RenderList<ProsodyWriter>(sentence, out, error);
}

bool RenderProsodyLine(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  return LineRenderer<ProsodyWriter>(out).Finish(sentence, error);
}

}  // namespace yomiran
