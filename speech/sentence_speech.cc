/*
 * Turns a sentence into labels and the labels into speech, with *speech emptied before either step
 * can fail.
 */
#include "speech/sentence_speech.h"

#include <vector>

#include "notation/openjtalk_labels.h"

namespace yomiran {

bool SpeakSentence(std::u16string_view input, const PhoneticSentence& sentence,
                   const Voicing& voicing, Synthesizer* synthesizer, Speech* speech,
                   std::string* error) {
  *speech = Speech();
  std::vector<std::string> labels;
  if (!SentenceLabels(input, sentence, &labels, error)) return false;
  // Synthesize refuses an empty list, so a sentence without labels is answered here.
  if (labels.empty()) {
    speech->sampleRate = synthesizer->sampleRate();
    return true;
  }
  return synthesizer->Synthesize(labels, speech, error, voicing);
}

}  // namespace yomiran
