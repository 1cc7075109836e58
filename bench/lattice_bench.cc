// The word analysis alone on the long line: its speed and the memory its
// lattice takes per input character.
#include <benchmark/benchmark.h>

#include <string>

#include "base/utf8.h"
#include "bench/bench_inputs.h"
#include "converter/analysis/normalizer.h"
#include "converter/core/dictionary_loader.h"

namespace yomiran {
namespace {

void BM_Lattice_LongLine(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  const ImageBuffer& image = SystemImage();
  // A fresh instance: the lattice storage it keeps is exactly what the long
  // line needed.
  ConversionEngine engine;
  const ByteView system = ViewOf(image);
  if (AttachImages(&engine, system, ByteView{}) != 0) {
    state.SkipWithError("the dictionary does not attach");
    return;
  }
  const std::u16string input = Utf16(inputs.longLine);
  std::u16string text;
  NormalizeText(input.c_str(), &text);
  for (auto _ : state) {
    if (engine.analyzer.Analyze(text.data(), text.size()) == nullptr) {
      state.SkipWithError("no path through the long line");
      break;
    }
  }
  const double chars = static_cast<double>(inputs.longLineChars);
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * chars, benchmark::Counter::kIsRate);
  state.counters["nodes/char"] = static_cast<double>(engine.analyzer.NodeCount()) / chars;
  state.counters["lattice_bytes/char"] =
      static_cast<double>(engine.analyzer.LatticeBytes()) / chars;
}
BENCHMARK(BM_Lattice_LongLine)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yomiran
