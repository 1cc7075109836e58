#include "converter/core/conversion_engine.h"

#include <algorithm>

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/heap_release.h"
#include "converter/core/sentence_composer.h"
#include "converter/core/text_origins.h"
#include "converter/core/text_stretches.h"
#include "notation/renderers.h"

namespace yomiran {

namespace {

// Moves the words' spans from the spoken text to the caller's text (length
// inputLength units): each word runs from the end of the one before (the
// first from 0) to where its own end lies in the caller's text (the last
// to the end). A stretch the written-forms stage rewrote (∞ to 無限大) goes
// to the first word made from it.
void PlaceWordsInInput(ConversionEngine* engine, size_t inputLength) {
  std::vector<SentenceWord>& words = engine->sentence.words;
  if (words.empty()) return;
  const std::u16string& spoken = engine->spoken.text;
  std::vector<uint32_t>& spokenOrigins = engine->spokenOrigins;
  std::vector<bool>& matched = engine->spokenMatched;
  AlignDerivedText(engine->normalized, spoken, &spokenOrigins, &matched);
  const std::vector<uint32_t>& normalizedOrigins = engine->normalizedOrigins;
  const auto length = static_cast<uint32_t>(inputLength);
  auto originOf = [&](size_t k) -> uint32_t {
    const uint32_t normalized = spokenOrigins[k];
    return normalized < normalizedOrigins.size() ? normalizedOrigins[normalized] : length;
  };
  // Where an end at spoken position e lies: past the whole replacement when
  // e falls inside one.
  auto inReplacement = [&](size_t k, uint32_t origin) {
    return !matched[k] && spokenOrigins[k] == origin;
  };
  auto endOf = [&](size_t e) -> uint32_t {
    if (e >= spoken.size()) return length;
    if (matched[e] || e == 0 || !inReplacement(e - 1, spokenOrigins[e])) return originOf(e);
    const uint32_t stretch = spokenOrigins[e];
    while (e < spoken.size() && inReplacement(e, stretch)) ++e;
    return e < spoken.size() ? originOf(e) : length;
  };
  uint32_t start = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const uint32_t end = i + 1 == words.size()
                             ? length
                             : std::max(start, endOf(size_t{words[i].start} + words[i].length));
    words[i].start = start;
    words[i].length = end - start;
    start = end;
  }
}

WordTextSources WordTextsOf(const ConversionEngine& engine) {
  return {&engine.wordTexts, &engine.analyzer.systemLexicon, &engine.analyzer.userLexicon};
}

bool EndsSentence(char16_t c) { return c == u'。' || c == u'！' || c == u'？' || c == u'\uFF61'; }

// Analyses text and builds its records. The builder ends a text with a
// sentence mark; a stretch that the text goes on after ends with the mark
// of its cut instead: its own sentence mark, comma or space, or else a
// phrase boundary.
int BuildStretch(ConversionEngine* engine, const std::u16string& text,
                 const std::vector<TextSpan>& digitStrings, bool last, LatticeNode** firstNode) {
  LatticeNode* first;
  try {
    first = engine->analyzer.Analyze(text.data(), text.size());
  } catch (const marisa::Exception&) {
    return YOMIRAN_ERR_INTERNAL;
  }
  if (first == nullptr) return YOMIRAN_ERR_NO_PATH_OR_SIZE;
  *firstNode = first;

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
  engine->sentence.words.clear();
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
    LatticeNode* first = nullptr;
    const int code = BuildStretch(engine, engine->stretch.text, engine->stretch.digitStrings,
                                  end == text.size(), &first);
    if (code != YOMIRAN_OK) return code;
    const WordSource words{first, engine->stretch.text, &engine->wordFeatures,
                           WordTextsOf(*engine), static_cast<uint32_t>(begin)};
    AddToSentence(engine->records, engine->wantWords ? &words : nullptr, &builder,
                  &engine->sentence);
    engine->analyzer.Reset();
    begin = end;
  }
  builder.Finish();
  return YOMIRAN_OK;
}

}  // namespace

int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result) {
  NormalizeText(input, &engine->normalized,
                engine->wantWords ? &engine->normalizedOrigins : nullptr);
  SpellOutWrittenForms(engine->normalized, &engine->spoken);
  const std::u16string& text = engine->spoken.text;
  if (StretchEnd(text, 0) == text.size()) {
    // A text of ordinary length: one stretch.
    LatticeNode* first = nullptr;
    const int code = BuildStretch(engine, text, engine->spoken.digitStrings, true, &first);
    if (code != YOMIRAN_OK) return code;
    const WordSource words{first, text, &engine->wordFeatures, WordTextsOf(*engine), 0};
    ComposeSentence(engine->records, engine->wantWords ? &words : nullptr, &engine->sentence);
    engine->analyzer.Reset();
  } else {
    const int code = ConvertStretches(engine);
    if (code != YOMIRAN_OK) return code;
  }
  if (engine->wantWords) {
    size_t inputLength = 0;
    while (input[inputLength] != 0) ++inputLength;
    PlaceWordsInInput(engine, inputLength);
  }
  result->clear();
  AppendPhonetic(engine->sentence, engine->sentence.phrases.size(), result);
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
  sentenceBytes += engine.sentence.words.capacity() * sizeof(SentenceWord) +
                   (engine.normalizedOrigins.capacity() + engine.spokenOrigins.capacity()) *
                       sizeof(uint32_t) +
                   engine.spokenMatched.capacity() / 8;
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
  std::vector<SentenceWord>().swap(engine->sentence.words);
  std::vector<uint32_t>().swap(engine->normalizedOrigins);
  std::vector<uint32_t>().swap(engine->spokenOrigins);
  std::vector<bool>().swap(engine->spokenMatched);
  std::string().swap(engine->outputBytes);
  ReturnFreeHeapToSystem();
}

}  // namespace yomiran
