// The phonetic string in the forms speech pipelines consume, each made from
// the parsed sentence (notation/phonetic_reader.h):
//
//   kana      "キョーワ、ヨイテンキデス。": the katakana reading; both pauses
//             are written "、", sentence marks stay, accent and boundary
//             marks go;
//   phonemes  {"ky", "o", "o", "w", "a", ...}: the phoneme set of OpenJTalk
//             (a i u e o, devoiced A I U E O, N, cl, consonants such as k ky
//             sh ch ts), "pau" at every pause and inner sentence mark;
//   prosody   the phonemes with "^" first, "$" (or "?" after a question)
//             last, "_" for pau, "#" between accent phrases, "[" where the
//             pitch rises and "]" where it falls;
//   json      one object of the text, its phonetic string, its phrases and,
//             where the converter made them, its words;
//   words     one line a word of the converted text;
//   labels    OpenJTalk's full-context labels of the converted text;
//   phonetic  the phonetic string again (reading then writing it gives the
//             string read), or with its numbers spoken: each tag replaced by
//             the morae of its reading and the phrase's accent mark moved to
//             where the spoken phrase has its nucleus.
//
// A number tag is spoken as the number reader reads it; a tag it cannot
// read makes the renderer fail. docs/notation.md shows every form on
// examples. Each renderer writes phrase by phrase and word by word: beside
// the sentence and its output it holds one phrase. Thread-safe: the
// functions keep no state.
#ifndef YOMIRAN_NOTATION_RENDERERS_H_
#define YOMIRAN_NOTATION_RENDERERS_H_

#include <string>
#include <string_view>
#include <vector>

#include "notation/phonetic_sentence.h"

namespace yomiran {

// Each renderer replaces *out. On failure it returns false, leaves *out
// empty and sets *error to an English message naming the tag that could not
// be spoken.

// The katakana reading in UTF-8.
bool RenderKana(const PhoneticSentence& sentence, std::string* out,
                std::string* error);

// The phonemes, one string each.
bool RenderPhonemes(const PhoneticSentence& sentence,
                    std::vector<std::string>* out, std::string* error);

// The phonemes with the prosody symbols, one string each.
bool RenderProsody(const PhoneticSentence& sentence,
                   std::vector<std::string>* out, std::string* error);

// The same two as one line, a space between two symbols (the command's
// form), written straight into *out.
bool RenderPhonemeLine(const PhoneticSentence& sentence, std::string* out, std::string* error);
bool RenderProsodyLine(const PhoneticSentence& sentence, std::string* out, std::string* error);

// One JSON object on one line (no newline at its end), UTF-8:
//   {"input": input, "phonetic": the phonetic string,
//    "phrases": [{"kana", "phonemes", "morae": [{"kana", "devoiced"}],
//                 "accent" (1-based nucleus, 0 flat), "mora_count",
//                 "boundary" ("none" | "phrase" | "weak"),
//                 "pause" ("none" | "comma" | "pause" | "period" | "question"),
//                 "numbers": [{"tag" ("NUM" | "NUMK"), "value", "counter",
//                              "mode", "first_mora", "mora_count"}]}],
//    "words": [{"surface", "start", "end" (characters), "byte_start",
//               "byte_end", "pos" [four names], "ctype", "cform",
//               "reading", "pron", "accent", "mora_count", "phrase",
//               "opens_phrase", "kind"}]}
// ("words" only when the sentence has words)
// input is the text converted (UTF-8), copied with JSON escapes; bytes
// that are not UTF-8 are decoded as the project's UTF-8 decoder does, so
// the object is always valid UTF-8.
bool RenderJson(std::string_view input, const PhoneticSentence& sentence,
                std::string* out, std::string* error);

// The words of the sentence (its words must have been made by the
// converter), one a line, lines separated by "\n" with none after the last:
//   surface TAB pos,pos1,pos2,pos3,ctype,cform TAB reading TAB pron TAB
//   accent/morae TAB start|join TAB word|number|symbol|pause
// input is the text converted (UTF-8), which the words' spans index; the
// names are "*" where the dictionary has none, pron marks each devoiced
// mora with "’", accent/morae are the word's own from the dictionary, and
// start says the word opens an accent phrase.
bool RenderWords(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                 std::string* error);

// OpenJTalk's full-context labels of the sentence (its words must have
// been made by the converter): the words' OpenJTalk features
// (openjtalk_features.h) written as labels (openjtalk_labels.h), one a
// line, lines separated by "\n" with none after the last; input is the text
// converted (UTF-8). Fails as those two do.
bool RenderLabels(std::string_view input, const PhoneticSentence& sentence, std::string* out,
                  std::string* error);

// The phonetic string of the sentence, in UTF-16. Never fails. The
// sentence must be as ReadPhonetic makes it: the number of every item
// indexes its phrase's numbers.
std::u16string RenderPhonetic(const PhoneticSentence& sentence);

// The string of the first phrases phrases of the sentence, appended to
// *out (the string of a sentence in parts is that of its parts one after
// another).
void AppendPhonetic(const PhoneticSentence& sentence, size_t phrases, std::u16string* out);

// The same in UTF-8.
void AppendPhoneticUtf8(const PhoneticSentence& sentence, size_t phrases, std::string* out);

// The phonetic string with every number tag spoken, in UTF-16:
// <NUMK VAL="3" COUNTER="にん">デ becomes サンニンデ.
bool RenderSpokenPhonetic(const PhoneticSentence& sentence, std::u16string* out,
                          std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_NOTATION_RENDERERS_H_
