#include "converter/core/conversion_engine.h"

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/phonetic_composer.h"

namespace yomiran {

int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result) {
  std::u16string text;
  NormalizeText(input, &text);
  LatticeNode* first;
  try {
    first = engine->analyzer.Analyze(text.data(), text.size());
  } catch (const marisa::Exception&) {
    return YOMIRAN_ERR_INTERNAL;
  }
  if (first == nullptr) return YOMIRAN_ERR_NO_PATH_OR_SIZE;

  AccentPhraseRecords records;
  BuildAccentPhrases(engine->phraseBuilder, first, text, &records);
  result->clear();
  ComposePhonetic(records, result);
  engine->analyzer.Reset();
  return YOMIRAN_OK;
}

}  // namespace yomiran
