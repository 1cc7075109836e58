// The forms yomiran writes a conversion in: the phonetic string itself, or
// one of the renderings of notation/renderers.h.
#ifndef YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_
#define YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_

#include <string>
#include <string_view>

#include "notation/phonetic_sentence.h"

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

// Writes the conversion of text in format into *out (without its last line
// end; phonemes and prosody symbols separated by spaces; the words and
// labels one a line): the phonetic string as it is, or a rendering of the
// sentence it was rendered from.
// Returns false, with the reason in *error, when a number cannot be spoken.
// Not for kTimings, which is rendered from the speech (TimingLines).
bool FormatConversion(OutputFormat format, NumberForm numbers, std::string_view text,
                      const std::u16string& phonetic, const PhoneticSentence& sentence,
                      std::string* out, std::string* error);

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_OUTPUT_FORMAT_H_
