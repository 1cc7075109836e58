// The speech of a converted sentence: its words as OpenJTalk's text
// analysis describes them, their full-context labels, and the synthesizer
// that speaks them. The one road from a conversion to speech, for the
// command and for Python. The function keeps no state; the synthesizer it
// speaks through is one thread's (speech/synthesizer.h).
#ifndef YOMIRAN_SPEECH_SENTENCE_SPEECH_H_
#define YOMIRAN_SPEECH_SENTENCE_SPEECH_H_

#include <string>
#include <string_view>

#include "notation/phonetic_sentence.h"
#include "speech/synthesizer.h"

namespace yomiran {

// Speaks sentence, which the converter made from input (UTF-16) with its
// words, through synthesizer (a voice loaded) into *speech. A sentence
// with nothing to say (an empty text, or one of symbols read as nothing)
// is empty speech at the voice's rate, with no phonemes. Returns false,
// with the reason in *error, when a number cannot be spoken, the labels
// cannot be written or the synthesizer fails.
bool SpeakSentence(std::u16string_view input, const PhoneticSentence& sentence,
                   const Voicing& voicing, Synthesizer* synthesizer, Speech* speech,
                   std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_SPEECH_SENTENCE_SPEECH_H_
