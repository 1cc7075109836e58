// Numbers: runs of number words become one record with a number tag.
#ifndef YOMIRAN_CONVERTER_NUMBERS_NUMBER_CONVERTER_H_
#define YOMIRAN_CONVERTER_NUMBERS_NUMBER_CONVERTER_H_

#include <string>
#include <vector>

#include "converter/accent/accent_phrase_record.h"
#include "converter/accent/phrase_builder_context.h"
#include "converter/written_forms/spoken_text.h"

namespace yomiran {

// Replaces every run of number words (with an optional counter) by one
// record that holds the number; normalizedText holds the words'
// characters. A run that begins one of digitStrings is a code, read digit
// by digit. Before that, a counter after 何 takes the sound change of ン
// (number_nan.h).
void ConvertNumbers(const PhraseBuilderContext& context,
                    const std::u16string& normalizedText,
                    const std::vector<TextSpan>& digitStrings, AccentPhraseRecords* records);

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_NUMBERS_NUMBER_CONVERTER_H_
