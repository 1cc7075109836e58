// The katakana reading.
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"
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

// Nothing is carried from one part to the next: each phrase's mark is written right after its
// morae, so the inherited WriteEnd has nothing to add.
class KanaRenderer : public SentenceRenderer {
 public:
  using SentenceRenderer::SentenceRenderer;

 private:
  bool WritePart(const PhoneticSentence& part, size_t phrases, size_t, bool,
                 std::string* error) override {
    for (size_t p = 0; p < phrases; ++p) {
      // On failure the kana of earlier phrases is still in *out_; Finish empties it.
      if (!SpeakPhrase(part.phrases[p], &phrase_, error)) return false;
      AppendSpokenKana(phrase_, out_);
      *out_ += ReadingMark(phrase_.pause);
    }
    return true;
  }

  SpokenPhrase phrase_;
};

}  // namespace

std::unique_ptr<SentenceRenderer> MakeKanaRenderer(std::string* out) {
  return std::make_unique<KanaRenderer>(out);
}

bool RenderKana(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  // The whole sentence is passed as the last part, so a failure in WritePart reaches the caller as
  // Finish's result, with *out emptied.
  return KanaRenderer(out).Finish(sentence, error);
}

}  // namespace yomiran
