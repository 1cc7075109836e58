// The forms yomiran writes a conversion in: the phonetic string itself, or
// one of the renderings of notation/renderers.h.
#ifndef YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_
#define YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_

#include <memory>
#include <string>
#include <string_view>

#include "notation/phonetic_sentence.h"
#include "notation/sentence_renderer.h"

namespace yomiran {

// kTimings is the speech's: its phonemes with their times, which come from
// the synthesizer, not from the sentence alone.
enum class OutputFormat {
  kPhonetic, kKana, kPhonemes, kProsody, kJson, kWords, kLabels, kTimings
};

// How the phonetic form writes numbers: as the converter's tags, or spoken
// as morae. Every other form speaks them.
enum class NumberForm { kTags, kSpoken };

// The format named name ("phonetic", "kana", "phonemes", "prosody",
// "json", "words", "labels", "timings"); false for another name.
bool ParseOutputFormat(std::string_view name, OutputFormat* format);

// Whether format writes the sentence's words, which the converter then
// has to make.
bool NeedsWords(OutputFormat format);

// Whether format writes several lines for a text (and an empty line after
// them).
bool WritesLines(OutputFormat format);

// The number form named name ("tags", "spoken"); false for another name.
bool ParseNumberForm(std::string_view name, NumberForm* form);

// The renderer that writes the conversion of text in format into *out
// while it is converted, part by part for a long text
// (Converter::set_part_renderer), to be given to FormatConversion; null
// for the formats rendered from the whole sentence (labels, timings).
std::unique_ptr<SentenceRenderer> MakeFormatRenderer(OutputFormat format, NumberForm numbers,
                                                     std::string_view text, std::string* out);

// Writes the conversion of text in format into *out (without its last line
// end; phonemes and prosody symbols separated by spaces; the words and
// labels one a line): the phonetic string as it is, or a rendering of the
// sentence it was rendered from, through renderer when the sentence's
// parts went to it (MakeFormatRenderer, with this out), else at once.
// Returns false, with the reason in *error, when a number cannot be spoken.
// Not for kTimings, which is rendered from the speech (TimingLines).
bool FormatConversion(OutputFormat format, NumberForm numbers, std::string_view text,
                      const std::u16string& phonetic, const PhoneticSentence& sentence,
                      SentenceRenderer* renderer, std::string* out, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_
