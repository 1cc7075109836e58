/*
 * Maps the names given on the command line to formats and number forms, and picks the code that
 * writes a conversion in each. A caller can take a renderer from MakeFormatRenderer, let the
 * converter feed it parts, and pass it to FormatConversion to be finished; or it can pass null,
 * and FormatConversion makes the renderer itself where one is needed. In the first case both calls
 * need the same out.
 */
#include "tools/yomiran/output_format.h"

#include "base/utf8.h"
#include "notation/renderers.h"

namespace yomiran {
namespace {

struct NamedFormat {
  std::string_view name;
  OutputFormat format;
};

constexpr NamedFormat kFormats[] = {
    {"phonetic", OutputFormat::kPhonetic}, {"kana", OutputFormat::kKana},
    {"phonemes", OutputFormat::kPhonemes}, {"prosody", OutputFormat::kProsody},
    {"json", OutputFormat::kJson},         {"words", OutputFormat::kWords},
    {"labels", OutputFormat::kLabels},
    {"timings", OutputFormat::kTimings},
};

// The renderer of a format written from the phonetic string alone.
class NothingRenderer : public SentenceRenderer {
 public:
  using SentenceRenderer::SentenceRenderer;

 private:
  bool WritePart(const PhoneticSentence&, size_t, size_t, bool, std::string*) override {
    return true;
  }
};

}  // namespace

// The match is exact, case included, and *format keeps its value when no name matches.
bool ParseOutputFormat(std::string_view name, OutputFormat* format) {
  for (const NamedFormat& named : kFormats) {
    if (named.name != name) continue;
    *format = named.format;
    return true;
  }
  return false;
}

// kTimings is not listed although speech uses the words too: the caller asks for them separately
// whenever it speaks.
bool NeedsWords(OutputFormat format) {
  return format == OutputFormat::kJson || format == OutputFormat::kWords ||
         format == OutputFormat::kLabels;
}

bool WritesLines(OutputFormat format) {
  return format == OutputFormat::kWords || format == OutputFormat::kLabels ||
         format == OutputFormat::kTimings;
}

bool ParseNumberForm(std::string_view name, NumberForm* form) {
  if (name != "tags" && name != "spoken") return false;
  *form = name == "tags" ? NumberForm::kTags : NumberForm::kSpoken;
  return true;
}

std::unique_ptr<SentenceRenderer> MakeFormatRenderer(OutputFormat format, NumberForm numbers,
                                                     std::string_view text, std::string* out) {
  switch (format) {
    case OutputFormat::kPhonetic:
      // The string as it is comes from the converter: the parts need no
      // rendering, only to be let go.
      if (numbers == NumberForm::kTags) return std::make_unique<NothingRenderer>(out);
      return MakeSpokenPhoneticRenderer(out);
    case OutputFormat::kKana:
      return MakeKanaRenderer(out);
    case OutputFormat::kPhonemes:
      return MakePhonemeLineRenderer(out);
    case OutputFormat::kProsody:
      return MakeProsodyLineRenderer(out);
    case OutputFormat::kJson:
      return MakeJsonRenderer(text, out);
    case OutputFormat::kWords:
      return MakeWordsRenderer(text, out);
    case OutputFormat::kLabels:
    case OutputFormat::kTimings:
      return nullptr;
  }
  // The switch covers every enumerator, so only a value outside the enum gets here.
  return nullptr;
}

bool FormatConversion(OutputFormat format, NumberForm numbers, std::string_view text,
                      const std::u16string& phonetic, const PhoneticSentence& sentence,
                      SentenceRenderer* renderer, std::string* out, std::string* error) {
  // A renderer passed in is not asked here, since NothingRenderer writes nothing: the result is
  // phonetic itself, turned into UTF-8.
  if (format == OutputFormat::kPhonetic && numbers == NumberForm::kTags) {
    out->clear();
    AppendUtf8FromUtf16(phonetic.data(), phonetic.size(), out);
    return true;
  }
  if (format == OutputFormat::kLabels) return RenderLabels(text, sentence, out, error);
  if (format == OutputFormat::kTimings) {
    out->clear();
    *error = "the timings are the speech's";
    return false;
  }
  std::unique_ptr<SentenceRenderer> made;
  // The new renderer cannot be null: labels and timings, the formats that have none, returned
  // above. made keeps it alive until Finish is done.
  if (renderer == nullptr) {
    made = MakeFormatRenderer(format, numbers, text, out);
    renderer = made.get();
  }
  return renderer->Finish(sentence, error);
}

}  // namespace yomiran
