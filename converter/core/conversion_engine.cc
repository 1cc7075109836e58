#include "converter/core/conversion_engine.h"

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/phonetic_composer.h"

namespace yomiran {

int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result) {
  std::u16string& text = engine->normalized;
  NormalizeText(input, &text);
  LatticeNode* first;
  try {
    first = engine->analyzer.Analyze(text.data(), text.size());
  } catch (const marisa::Exception&) {
    return YOMIRAN_ERR_INTERNAL;
  }
  if (first == nullptr) return YOMIRAN_ERR_NO_PATH_OR_SIZE;

  // The records of the last conversion, or of one that an exception cut
  // short, go back to the spares first.
  RecycleRecords(&engine->records, &engine->spareRecords);
  BuildAccentPhrases(engine->phraseBuilder, first, text, &engine->records,
                     &engine->spareRecords);
  result->clear();
  ComposePhonetic(engine->records, result);
  engine->analyzer.Reset();
  return YOMIRAN_OK;
}

}  // namespace yomiran
