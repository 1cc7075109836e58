#include "converter/numbers/number_converter.h"

#include "converter/numbers/number_nan.h"
#include "converter/numbers/number_run.h"
#include "converter/numbers/number_words.h"

namespace yomiran {

void ConvertNumbers(const PhraseBuilderContext& context,
                    const std::u16string& normalizedText,
                    const std::vector<TextSpan>& digitStrings, AccentPhraseRecords* records) {
  NumberWords words(context, normalizedText, digitStrings, records);
  SoundCountersAfterNan(&words);
  size_t i = 0;
  while (i < words.size()) {
    const NumberRun run = FindNumberRun(words, i);
    // No run from i on: none from any later word either.
    if (run.length == 0) break;
    // A lone digit keeps its dictionary reading.
    if (run.length > 1) ConvertRun(&words, run.start, run.length);
    i = run.start + run.length;
  }
  RemoveMarkedRecords(records);
}

}  // namespace yomiran
