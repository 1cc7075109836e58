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

}  // namespace

bool ParseOutputFormat(std::string_view name, OutputFormat* format) {
  for (const NamedFormat& named : kFormats) {
    if (named.name != name) continue;
    *format = named.format;
    return true;
  }
  return false;
}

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

bool FormatConversion(OutputFormat format, NumberForm numbers, std::string_view text,
                      const std::u16string& phonetic, const PhoneticSentence& sentence,
                      std::string* out, std::string* error) {
  out->clear();
  if (format == OutputFormat::kPhonetic && numbers == NumberForm::kTags) {
    AppendUtf8FromUtf16(phonetic.data(), phonetic.size(), out);
    return true;
  }
  switch (format) {
    case OutputFormat::kPhonetic: {
      std::u16string spoken;
      if (!RenderSpokenPhonetic(sentence, &spoken, error)) return false;
      AppendUtf8FromUtf16(spoken.data(), spoken.size(), out);
      return true;
    }
    case OutputFormat::kKana:
      return RenderKana(sentence, out, error);
    case OutputFormat::kPhonemes:
      return RenderPhonemeLine(sentence, out, error);
    case OutputFormat::kProsody:
      return RenderProsodyLine(sentence, out, error);
    case OutputFormat::kJson:
      return RenderJson(text, sentence, out, error);
    case OutputFormat::kWords:
      return RenderWords(text, sentence, out, error);
    case OutputFormat::kLabels:
      return RenderLabels(text, sentence, out, error);
    case OutputFormat::kTimings:
      *error = "the timings are the speech's";
      return false;
  }
  return false;
}

}  // namespace yomiran
