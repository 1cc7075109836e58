// The words of the sentence, one a line.
#include "base/utf8.h"
#include "notation/renderers.h"
#include "notation/sentence_words.h"
#include "notation/spoken_phrases.h"

namespace yomiran {

bool RenderWords(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                 std::string* error) {
  out->clear();
  std::vector<SpokenPhrase> phrases;
  if (!SpeakPhrases(sentence, &phrases, error)) return false;
  std::u16string units;
  AppendUtf16FromUtf8(input.data(), input.size(), &units);
  for (const WordText& text : DescribeWords(units, sentence, phrases)) {
    if (!out->empty()) *out += '\n';
    *out += text.surface;
    *out += '\t';
    for (size_t i = 0; i < text.features.size(); ++i) {
      if (i > 0) *out += ',';
      *out += text.features[i];
    }
    *out += '\t' + text.reading + '\t' + text.pron + '\t';
    *out += std::to_string(text.word->accent) + '/' + std::to_string(text.word->moraCount);
    *out += text.word->opensPhrase ? "\tstart\t" : "\tjoin\t";
    *out += WordKindName(text.word->kind);
  }
  return true;
}

}  // namespace yomiran
