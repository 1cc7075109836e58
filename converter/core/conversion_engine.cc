#include "converter/core/conversion_engine.h"

#include <algorithm>

#include "Yomiran.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/heap_release.h"
#include "converter/core/sentence_composer.h"
#include "converter/core/text_origins.h"
#include "converter/core/text_stretches.h"
#include "notation/renderers.h"
#include "notation/sentence_renderer.h"

namespace yomiran {

namespace {

// Moves the words' spans from the spoken text to the caller's text (length
// inputLength units): each word runs from the end of the one before (the
// first from 0) to where its own end lies in the caller's text (the last
// to the end). A stretch the written-forms stage rewrote (∞ to 無限大) goes
// to the first word made from it. The words may come in parts, each
// placed after the ones before.
class WordPlacer {
 public:
  WordPlacer(ConversionEngine* engine, size_t inputLength)
      : engine_(engine), length_(static_cast<uint32_t>(inputLength)) {}

  // Places the first count words; with last, the last of them is the
  // text's last word.
  void Place(std::vector<SentenceWord>* words, size_t count, bool last) {
    if (count == 0) return;
    if (!aligned_) {
      AlignDerivedText(engine_->normalized, engine_->spoken.text, &engine_->spokenOrigins,
                       &engine_->spokenMatched);
      aligned_ = true;
    }
    for (size_t i = 0; i < count; ++i) {
      SentenceWord& word = (*words)[i];
      const uint32_t end = last && i + 1 == count
                               ? length_
                               : std::max(start_, EndOf(size_t{word.start} + word.length));
      word.start = start_;
      word.length = end - start_;
      start_ = end;
    }
  }

 private:
  uint32_t OriginOf(size_t k) const {
    const uint32_t normalized = engine_->spokenOrigins[k];
    return normalized < engine_->normalizedOrigins.size()
               ? engine_->normalizedOrigins[normalized]
               : length_;
  }
  bool InReplacement(size_t k, uint32_t origin) const {
    return !engine_->spokenMatched[k] && engine_->spokenOrigins[k] == origin;
  }
  // Where an end at spoken position e lies: past the whole replacement when
  // e falls inside one.
  uint32_t EndOf(size_t e) const {
    const size_t size = engine_->spoken.text.size();
    if (e >= size) return length_;
    const uint32_t origin = engine_->spokenOrigins[e];
    if (engine_->spokenMatched[e] || e == 0 || !InReplacement(e - 1, origin)) return OriginOf(e);
    while (e < size && InReplacement(e, origin)) ++e;
    return e < size ? OriginOf(e) : length_;
  }

  ConversionEngine* const engine_;
  const uint32_t length_;
  bool aligned_ = false;
  uint32_t start_ = 0;
};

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

// Hands the finished part of a long text's sentence to the part renderer
// and drops it: the phrases the builder has closed, but those that a word
// still kept refers to, and the words before the last one (which the next
// stretch may still extend), their phonetic string appended to *result.
void HandOverPart(ConversionEngine* engine, PhoneticSentenceBuilder* builder,
                  WordPlacer* placer, std::u16string* result) {
  PhoneticSentence& sentence = engine->sentence;
  std::vector<SentenceWord>& words = sentence.words;
  auto phraseOf = [&](size_t w) { return static_cast<size_t>(std::max(words[w].phrase, 0)); };
  size_t phrases = static_cast<size_t>(builder->NextItemPhrase());
  size_t handed = 0;
  while (!words.empty()) {
    handed = 0;
    while (handed + 1 < words.size() && phraseOf(handed) < phrases) ++handed;
    size_t lowest = phrases;
    for (size_t w = handed; w < words.size(); ++w) lowest = std::min(lowest, phraseOf(w));
    if (lowest == phrases) break;
    phrases = lowest;
  }
  if (phrases == 0 && handed == 0) return;
  placer->Place(&words, handed, false);
  AppendPhonetic(sentence, phrases, result);
  engine->partRenderer->Add(sentence, phrases, handed);
  words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(handed));
  for (SentenceWord& word : words) word.phrase -= static_cast<int32_t>(phrases);
  builder->DropPhrases(phrases);
}

// A text longer than one stretch: each stretch with the digit strings that
// lie in it, its records added to the sentence before the next is analysed;
// with a part renderer, what is finished is handed over after each stretch.
int ConvertStretches(ConversionEngine* engine, WordPlacer* placer, std::u16string* result) {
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
    if (engine->partRenderer != nullptr && end < text.size())
      HandOverPart(engine, &builder, placer, result);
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
  size_t inputLength = 0;
  if (engine->wantWords) {
    while (input[inputLength] != 0) ++inputLength;
  }
  WordPlacer placer(engine, inputLength);
  result->clear();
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
    const int code = ConvertStretches(engine, &placer, result);
    if (code != YOMIRAN_OK) return code;
  }
  if (engine->wantWords)
    placer.Place(&engine->sentence.words, engine->sentence.words.size(), true);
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
