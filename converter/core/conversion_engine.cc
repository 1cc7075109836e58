#include "converter/core/conversion_engine.h"

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/heap_release.h"
#include "converter/core/sentence_composer.h"
#include "converter/core/text_stretches.h"
#include "notation/renderers.h"

namespace yomiran {

namespace {

bool EndsSentence(char16_t c) { return c == u'。' || c == u'！' || c == u'？' || c == u'\uFF61'; }

// Analyses text and builds its records. The builder ends a text with a
// sentence mark; a stretch that the text goes on after ends with the mark
// of its cut instead: its own sentence mark, comma or space, or else a
// phrase boundary.
int BuildStretch(ConversionEngine* engine, const std::u16string& text,
                 const std::vector<TextSpan>& digitStrings, bool last) {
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
  BuildAccentPhrases(engine->phraseBuilder, first, text, digitStrings, &engine->records,
                     &engine->spareRecords);
  if (!last && !engine->records.empty() && !EndsSentence(text.back())) {
    uint16_t& separator = engine->records.back()->separator;
    if (separator == kSeparatorNone || separator == kSeparatorPeriod) separator = kSeparatorPhrase;
  }
  return YOMIRAN_OK;
}

// A text longer than one stretch: each stretch with the digit strings that
// lie in it, its records added to the sentence before the next is analysed.
int ConvertStretches(ConversionEngine* engine) {
  const std::u16string& text = engine->spoken.text;
  const std::vector<TextSpan>& spans = engine->spoken.digitStrings;
  PhoneticSentenceBuilder builder(&engine->sentence);
  size_t span = 0;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = StretchEnd(text, begin);
    engine->stretch.text.assign(text, begin, end - begin);
    engine->stretch.digitStrings.clear();
    for (; span < spans.size() && spans[span].start < end; ++span) {
      engine->stretch.digitStrings.push_back(
          {spans[span].start - static_cast<uint32_t>(begin), spans[span].length});
    }
    const int code = BuildStretch(engine, engine->stretch.text, engine->stretch.digitStrings,
                                  end == text.size());
    if (code != YOMIRAN_OK) return code;
    AddToSentence(engine->records, &builder);
    engine->analyzer.Reset();
    begin = end;
  }
  builder.Finish();
  return YOMIRAN_OK;
}

}  // namespace

int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result) {
  NormalizeText(input, &engine->normalized);
  SpellOutWrittenForms(engine->normalized, &engine->spoken);
  const std::u16string& text = engine->spoken.text;
  if (StretchEnd(text, 0) == text.size()) {
    // A text of ordinary length: one stretch.
    const int code = BuildStretch(engine, text, engine->spoken.digitStrings, true);
    if (code != YOMIRAN_OK) return code;
    ComposeSentence(engine->records, &engine->sentence);
    engine->analyzer.Reset();
  } else {
    const int code = ConvertStretches(engine);
    if (code != YOMIRAN_OK) return code;
  }
  result->clear();
  AppendPhonetic(engine->sentence, result);
  return YOMIRAN_OK;
}

size_t WorkingBytes(const ConversionEngine& engine) {
  const size_t recordCount = engine.records.size() + engine.spareRecords.size();
  const size_t recordSlots = engine.records.capacity() + engine.spareRecords.capacity();
  const size_t textUnits =
      engine.input.capacity() + engine.normalized.capacity() +
      engine.spoken.text.capacity() + engine.stretch.text.capacity() +
      engine.result.capacity();
  size_t sentenceBytes = engine.sentence.phrases.capacity() * sizeof(PhoneticPhrase);
  for (const PhoneticPhrase& phrase : engine.sentence.phrases)
    sentenceBytes += phrase.items.capacity() * sizeof(PhraseItem);
  return engine.analyzer.LatticeBytes() + sentenceBytes +
         recordCount * sizeof(AccentPhraseRecord) +
         recordSlots * sizeof(AccentPhraseRecords::value_type) +
         textUnits * sizeof(char16_t) +
         (engine.spoken.digitStrings.capacity() + engine.stretch.digitStrings.capacity()) *
             sizeof(TextSpan) +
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
  std::u16string().swap(engine->stretch.text);
  std::vector<TextSpan>().swap(engine->stretch.digitStrings);
  std::u16string().swap(engine->result);
  std::vector<PhoneticPhrase>().swap(engine->sentence.phrases);
  std::string().swap(engine->outputBytes);
  ReturnFreeHeapToSystem();
}

}  // namespace yomiran
