#include "converter/core/conversion_engine.h"

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/heap_release.h"
#include "converter/core/sentence_composer.h"
#include "notation/renderers.h"

namespace yomiran {

int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result) {
  NormalizeText(input, &engine->normalized);
  SpellOutWrittenForms(engine->normalized, &engine->spoken);
  const std::u16string& text = engine->spoken.text;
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
  BuildAccentPhrases(engine->phraseBuilder, first, text, engine->spoken.digitStrings,
                     &engine->records, &engine->spareRecords);
  ComposeSentence(engine->records, &engine->sentence);
  result->clear();
  AppendPhonetic(engine->sentence, result);
  engine->analyzer.Reset();
  return YOMIRAN_OK;
}

size_t WorkingBytes(const ConversionEngine& engine) {
  const size_t recordCount = engine.records.size() + engine.spareRecords.size();
  const size_t recordSlots = engine.records.capacity() + engine.spareRecords.capacity();
  const size_t textUnits =
      engine.input.capacity() + engine.normalized.capacity() +
      engine.spoken.text.capacity() + engine.result.capacity();
  size_t sentenceBytes = engine.sentence.phrases.capacity() * sizeof(PhoneticPhrase);
  for (const PhoneticPhrase& phrase : engine.sentence.phrases)
    sentenceBytes += phrase.items.capacity() * sizeof(PhraseItem);
  return engine.analyzer.LatticeBytes() + sentenceBytes +
         recordCount * sizeof(AccentPhraseRecord) +
         recordSlots * sizeof(AccentPhraseRecords::value_type) +
         textUnits * sizeof(char16_t) +
         engine.spoken.digitStrings.capacity() * sizeof(TextSpan) +
         engine.outputBytes.capacity();
}

void ReleaseExcessWorkingMemory(ConversionEngine* engine) noexcept {
  if (WorkingBytes(*engine) <= kKeptWorkingBytes) return;
  // The records point at the lattice's nodes: both go.
  AccentPhraseRecords().swap(engine->records);
  AccentPhraseRecords().swap(engine->spareRecords);
  engine->analyzer.ReleaseLattice();
  std::u16string().swap(engine->input);
  std::u16string().swap(engine->normalized);
  std::u16string().swap(engine->spoken.text);
  std::vector<TextSpan>().swap(engine->spoken.digitStrings);
  std::u16string().swap(engine->result);
  std::vector<PhoneticPhrase>().swap(engine->sentence.phrases);
  std::string().swap(engine->outputBytes);
  ReturnFreeHeapToSystem();
}

}  // namespace yomiran
