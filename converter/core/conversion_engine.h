// The state of one converter instance: views into its dictionary images and
// the working state of one conversion at a time.
#ifndef YOMIRAN_CONVERTER_CORE_CONVERSION_ENGINE_H_
#define YOMIRAN_CONVERTER_CORE_CONVERSION_ENGINE_H_

#include <string>

#include "base/image_buffer.h"
#include "converter/analysis/analyzer.h"
#include "converter/core/accent_phrase_builder.h"
#include "converter/written_forms/spoken_text.h"
#include "dictionary/word_feature_table.h"
#include "dictionary/word_text_table.h"
#include "notation/phonetic_sentence.h"
#include "notation/sentence_renderer.h"

namespace yomiran {

struct ConversionEngine {
  Analyzer analyzer;
  PhraseBuilderContext phraseBuilder;
  // The part-of-speech names of the system dictionary; empty when it has
  // none.
  WordFeatureTable wordFeatures;
  // The base forms, readings and chain rules of the system words; empty
  // when the dictionary has none.
  WordTextTable wordTexts;
  // Whether a conversion fills the words of its sentence (the front ends
  // that write them ask; the phonetic string needs none).
  bool wantWords = false;
  // When set, a text longer than one stretch hands its sentence over part
  // by part as the stretches are analysed (SentenceRenderer::Add), and the
  // sentence then holds its last part only; not owned.
  SentenceRenderer* partRenderer = nullptr;
  // The records of the last conversion and the spare ones, kept so that the
  // next conversion reuses them and their buffers.
  AccentPhraseRecords records;
  AccentPhraseRecords spareRecords;
  // The sentence of the last conversion, which its result is rendered
  // from; its phrases are reused by the next.
  PhoneticSentence sentence;
  // The texts of a conversion, kept with their capacity for the next: the
  // input in UTF-16 (for inputs in other encodings), its normalized form,
  // the spoken text the analysis reads, the stretch of it analysed at a
  // time when it is long (converter/core/text_stretches.h), the phonetic
  // string and its bytes in the output encoding.
  std::u16string input;
  std::u16string normalized;
  // With wantWords: the input position of each normalized unit, the
  // normalized position of each spoken unit and whether it is one of the
  // normalized text's (text_origins.h).
  std::vector<uint32_t> normalizedOrigins;
  std::vector<uint32_t> spokenOrigins;
  std::vector<bool> spokenMatched;
  SpokenText spoken;
  SpokenText stretch;
  std::u16string result;
  std::string outputBytes;
};

// Runs one conversion of the zero-terminated input into engine->sentence
// and its phonetic string into result (emptied first; it may be
// engine->result, and input may be engine->input's). A text longer than
// kMaxStretchUnits is analysed in stretches cut at safe points, so that the
// lattice and the records stay small however long the text is.
// Returns 0, 105 when the analysis finds no path, or 100 when the trie
// library fails during the analysis.
int Convert(ConversionEngine* engine, const char16_t* input,
            std::u16string* result);

// The working memory of a conversion (lattice, records, texts) stays in the
// engine for the next conversion to reuse while it is no larger than this.
// A longer text's memory is given back after its conversion instead of
// staying with the instance for good.
constexpr size_t kKeptWorkingBytes = size_t{32} << 20;

// The bytes the engine holds for conversions: the lattice storage, the
// records, the sentence's phrases and words, the words' origins and the
// buffers of the texts (the records' own buffers and the sentence's
// numbers, a few bytes each, are not counted).
size_t WorkingBytes(const ConversionEngine& engine);

// Frees all the working memory when WorkingBytes is above
// kKeptWorkingBytes, the texts included, and has the allocator return it to
// the system: for the end of a conversion, once its result has been copied
// out. Otherwise a size check and nothing more.
void ReleaseExcessWorkingMemory(ConversionEngine* engine) noexcept;

}  // namespace yomiran

#endif  // YOMIRAN_CONVERTER_CORE_CONVERSION_ENGINE_H_
