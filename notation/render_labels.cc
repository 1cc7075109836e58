// OpenJTalk's full-context labels of the sentence, one a line.
#include "base/utf8.h"
#include "notation/openjtalk_labels.h"
#include "notation/renderers.h"

namespace yomiran {

bool RenderLabels(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                  std::string* error) {
  out->clear();
  std::u16string units;
  AppendUtf16FromUtf8(input.data(), input.size(), &units);
  return SentenceLabelText(units, sentence, out, error);
}

}  // namespace yomiran
