// The output formats, each rendered from the conversion's sentence as the
// command renders it (phonemes and prosody symbols as one line): over two long texts, a run of one digit 40,000 long
// (a number read digit by digit) and the long line of sentences, each whole
// and cut to half (chars/s stays the same at half and whole when the format
// is linear in the length); and over the sentences one by one, whose times
// set each format against the phonetic string.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "base/utf8.h"
#include "bench/bench_inputs.h"
#include "converter/core/converter.h"
#include "notation/renderers.h"

namespace yomiran {
namespace {

constexpr size_t kDigitRunLength = 40000;

enum Format : int { kPhonetic, kKana, kPhonemes, kProsody, kJson, kSpoken, kWords, kLabels };
enum Text : int { kDigitRun, kLongLine };

// The first 1/divisor of the characters of text, cut at a character
// boundary.
std::string Part(const std::string& text, size_t chars, size_t divisor) {
  const size_t wanted = chars / divisor;
  size_t end = 0;
  for (size_t count = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && count++ == wanted) break;
  }
  return text.substr(0, end);
}

bool Render(Format format, const std::string& input, const std::u16string& phonetic,
            const PhoneticSentence& sentence) {
  std::string error;
  std::string text;
  std::u16string spoken;
  switch (format) {
    case kPhonetic:
      AppendUtf8FromUtf16(phonetic.data(), phonetic.size(), &text);
      return true;
    case kKana:
      return RenderKana(sentence, &text, &error);
    case kPhonemes:
      return RenderPhonemeLine(sentence, &text, &error);
    case kProsody:
      return RenderProsodyLine(sentence, &text, &error);
    case kJson:
      return RenderJson(input, sentence, &text, &error);
    case kSpoken:
      return RenderSpokenPhonetic(sentence, &spoken, &error);
    case kWords:
      return RenderWords(input, sentence, &text, &error);
    case kLabels:
      return RenderLabels(input, sentence, &text, &error);
  }
  return false;
}

// Converts text and renders it in format; false when either fails.
bool ConvertAndRender(Converter& converter, Format format, const std::string& text) {
  bool rendered = false;
  const int code = converter.ConvertUtf8(text, [&](const std::u16string& phonetic) {
    rendered = Render(format, text, phonetic, converter.sentence());
    return YOMIRAN_OK;
  });
  return code == YOMIRAN_OK && rendered;
}

// A converter over the shared image that makes the words format needs.
bool AttachConverter(Converter* converter, Format format) {
  if (converter->Attach(ViewOf(SystemImage()), ByteView{}) != YOMIRAN_OK) return false;
  converter->set_words(format == kJson || format == kWords || format == kLabels);
  return true;
}

void BM_Format(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  const Text which = static_cast<Text>(state.range(0));
  const Format format = static_cast<Format>(state.range(1));
  const std::string whole =
      which == kDigitRun ? std::string(kDigitRunLength, '1') : inputs.longLine;
  const size_t wholeChars = which == kDigitRun ? kDigitRunLength : inputs.longLineChars;
  const std::string text = Part(whole, wholeChars, static_cast<size_t>(state.range(2)));
  Converter converter;
  if (!AttachConverter(&converter, format)) {
    state.SkipWithError("the shared image did not attach");
    return;
  }
  for (auto _ : state) {
    if (!ConvertAndRender(converter, format, text)) {
      state.SkipWithError("the long text did not convert or render");
      break;
    }
  }
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * CountChars(text)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Format)
    ->ArgsProduct({{kDigitRun, kLongLine},
                   {kPhonetic, kKana, kPhonemes, kProsody, kJson, kSpoken, kWords, kLabels},
                   {2, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One iteration converts every distinct sentence once and renders it.
void BM_FormatSentences(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  const Format format = static_cast<Format>(state.range(0));
  Converter converter;
  if (!AttachConverter(&converter, format)) {
    state.SkipWithError("the shared image did not attach");
    return;
  }
  for (auto _ : state) {
    for (size_t i = 0; i < inputs.distinctSentences; ++i) {
      if (!ConvertAndRender(converter, format, inputs.sentences[i])) {
        state.SkipWithError("a sentence did not convert or render");
        return;
      }
    }
  }
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * inputs.distinctSentences),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FormatSentences)
    ->DenseRange(kPhonetic, kLabels)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yomiran
