#include "tools/yomiran/output_format.h"

#include <vector>

#include "base/utf8.h"
#include "notation/openjtalk_features.h"
#include "notation/openjtalk_labels.h"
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

// OpenJTalk's full-context labels of the sentence, one a line.
bool RenderLabels(std::string_view text, const PhoneticSentence& sentence, std::string* out,
                  std::string* error) {
  std::u16string units;
  AppendUtf16FromUtf8(text.data(), text.size(), &units);
  std::vector<OpenJTalkFeature> features;
  std::vector<std::string> labels;
  if (!DescribeOpenJTalkFeatures(units, sentence, &features, error) ||
      !WriteOpenJTalkLabels(features, &labels, error))
    return false;
  for (const std::string& label : labels) {
    if (!out->empty()) *out += '\n';
    *out += label;
  }
  return true;
}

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
