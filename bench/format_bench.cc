// The output formats over two long texts: a run of one digit 40,000 long
// (a number read digit by digit) and the long line of sentences, each whole
// and cut to half. One iteration converts the text and renders it in the
// format; chars/s stays the same at half and whole when the format is
// linear in the length.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Yomiran.h"
#include "bench/bench_inputs.h"
#include "notation/phonetic_reader.h"
#include "notation/renderers.h"

namespace yomiran {
namespace {

constexpr size_t kDigitRunLength = 40000;

enum Format : int { kPhonetic, kKana, kPhonemes, kProsody, kJson, kSpoken };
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

bool Render(Format format, const std::string& input, const std::string& phonetic) {
  PhoneticSentence sentence;
  std::string error;
  if (!ReadPhoneticUtf8(phonetic, &sentence, &error)) return false;
  std::string text;
  std::vector<std::string> symbols;
  std::u16string spoken;
  switch (format) {
    case kPhonetic:
      return true;
    case kKana:
      return RenderKana(sentence, &text, &error);
    case kPhonemes:
      return RenderPhonemes(sentence, &symbols, &error);
    case kProsody:
      return RenderProsody(sentence, &symbols, &error);
    case kJson:
      return RenderJson(input, sentence, &text, &error);
    case kSpoken:
      return RenderSpokenPhonetic(sentence, &spoken, &error);
  }
  return false;
}

void BM_Format(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  const Text which = static_cast<Text>(state.range(0));
  const Format format = static_cast<Format>(state.range(1));
  const std::string whole =
      which == kDigitRun ? std::string(kDigitRunLength, '1') : inputs.longLine;
  const size_t wholeChars = which == kDigitRun ? kDigitRunLength : inputs.longLineChars;
  const std::string text = Part(whole, wholeChars, static_cast<size_t>(state.range(2)));
  int code = 0;
  ConverterHandle* handle = Yomiran_Create_Ptr(SystemImage().data(), nullptr, &code);
  if (handle == nullptr) {
    state.SkipWithError("Yomiran_Create_Ptr failed");
    return;
  }
  std::vector<char> output(64 * text.size() + 4096);
  for (auto _ : state) {
    code = Yomiran_Convert_utf8(handle, text.c_str(), output.data(),
                                static_cast<uint32_t>(output.size()));
    if (code != YOMIRAN_OK || !Render(format, text, output.data())) {
      state.SkipWithError("the long text did not convert or render");
      break;
    }
  }
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * CountChars(text)), benchmark::Counter::kIsRate);
  Yomiran_Release(handle);
}
BENCHMARK(BM_Format)
    ->ArgsProduct({{kDigitRun, kLongLine},
                   {kPhonetic, kKana, kPhonemes, kProsody, kJson, kSpoken},
                   {2, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yomiran
