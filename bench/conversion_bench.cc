// Conversion speed and creation time of Yomiran, side by side with MeCab
// parsing the same sentences with the same source dictionary.
//
// One iteration of a conversion benchmark is one pass over all the
// sentences (at least kMinimumSentences). The figures are the counters:
// sentences/s and chars/s (code points of the input) over wall time, summed
// over the threads of a multi-threaded run.
#include <benchmark/benchmark.h>
#include <mecab.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "bench/bench_inputs.h"

namespace yomiran {
namespace {

// A phonetic string is rarely more than a few times its text; this is room
// for the longest input with a wide margin.
size_t OutputCapacity(const std::string& text) { return 64 * text.size() + 4096; }

void SetRates(benchmark::State& state, size_t sentences, size_t chars) {
  const double passes = static_cast<double>(state.iterations());
  state.counters["sentences/s"] =
      benchmark::Counter(passes * static_cast<double>(sentences), benchmark::Counter::kIsRate);
  state.counters["chars/s"] =
      benchmark::Counter(passes * static_cast<double>(chars), benchmark::Counter::kIsRate);
}

// Full conversion, UTF-8 text in, phonetic string out; every thread has its
// own instance made by Yomiran_Create_Ptr over the one shared image.
void BM_Yomiran_Convert(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  int code = 0;
  ConverterHandle* handle = Yomiran_Create_Ptr(SystemImage().data(), nullptr, &code);
  if (handle == nullptr) {
    state.SkipWithError("Yomiran_Create_Ptr failed");
    return;
  }
  std::vector<char> output(OutputCapacity(inputs.longLine));
  for (auto _ : state) {
    for (const std::string& sentence : inputs.sentences) {
      code = Yomiran_Convert_utf8(handle, sentence.c_str(), output.data(),
                                  static_cast<uint32_t>(output.size()));
      if (code != YOMIRAN_OK) break;
    }
    if (code != YOMIRAN_OK) {
      state.SkipWithError("Yomiran_Convert_utf8 failed");
      break;
    }
  }
  SetRates(state, inputs.sentences.size(), inputs.sentenceChars);
  Yomiran_Release(handle);
}
BENCHMARK(BM_Yomiran_Convert)
    ->Iterations(1)
    ->Threads(1)
    ->Threads(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// MeCab's parse of the same sentences into its text output.
void BM_Mecab_Parse(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  mecab_t* mecab = mecab_new2(MecabArguments(inputs).c_str());
  if (mecab == nullptr) {
    state.SkipWithError("MeCab cannot open its dictionary");
    return;
  }
  for (auto _ : state) {
    for (const std::string& sentence : inputs.sentences) {
      const char* result = mecab_sparse_tostr2(mecab, sentence.data(), sentence.size());
      benchmark::DoNotOptimize(result);
    }
  }
  SetRates(state, inputs.sentences.size(), inputs.sentenceChars);
  mecab_destroy(mecab);
}
BENCHMARK(BM_Mecab_Parse)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The long line and its first half and quarter: the time per character stays
// the same when the conversion is linear in the length.
void BM_Yomiran_LongLine(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  // The first 1/divisor of the characters, cut at a character boundary.
  const size_t wanted = inputs.longLineChars / static_cast<size_t>(state.range(0));
  size_t end = 0;
  for (size_t chars = 0; end < inputs.longLine.size(); ++end) {
    if ((static_cast<unsigned char>(inputs.longLine[end]) & 0xC0) != 0x80 && chars++ == wanted)
      break;
  }
  const std::string text = inputs.longLine.substr(0, end);
  int code = 0;
  ConverterHandle* handle = Yomiran_Create_Ptr(SystemImage().data(), nullptr, &code);
  if (handle == nullptr) {
    state.SkipWithError("Yomiran_Create_Ptr failed");
    return;
  }
  std::vector<char> output(OutputCapacity(text));
  for (auto _ : state) {
    code = Yomiran_Convert_utf8(handle, text.c_str(), output.data(),
                                static_cast<uint32_t>(output.size()));
    if (code != YOMIRAN_OK) {
      state.SkipWithError("Yomiran_Convert_utf8 failed on the long line");
      break;
    }
  }
  state.counters["chars"] = static_cast<double>(CountChars(text));
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * CountChars(text)), benchmark::Counter::kIsRate);
  Yomiran_Release(handle);
}
BENCHMARK(BM_Yomiran_LongLine)
    ->Arg(4)
    ->Arg(2)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Creation and release of an instance: from the dictionary folder (reads
// and checks the file), and over an image already in memory.
void BM_Yomiran_Create(benchmark::State& state) {
  const std::string& folder = Inputs().dictionaryFolder;
  for (auto _ : state) {
    int code = 0;
    ConverterHandle* handle = Yomiran_Create(folder.c_str(), &code);
    if (handle == nullptr) {
      state.SkipWithError("Yomiran_Create failed");
      break;
    }
    Yomiran_Release(handle);
  }
}
BENCHMARK(BM_Yomiran_Create)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Yomiran_Create_Ptr(benchmark::State& state) {
  const ImageBuffer& image = SystemImage();
  for (auto _ : state) {
    int code = 0;
    ConverterHandle* handle = Yomiran_Create_Ptr(image.data(), nullptr, &code);
    if (handle == nullptr) {
      state.SkipWithError("Yomiran_Create_Ptr failed");
      break;
    }
    Yomiran_Release(handle);
  }
}
BENCHMARK(BM_Yomiran_Create_Ptr)->UseRealTime()->Unit(benchmark::kMillisecond);

// MeCab's creation over the same source dictionary, for comparison (it maps
// its files rather than reading them).
void BM_Mecab_Create(benchmark::State& state) {
  const std::string arguments = MecabArguments(Inputs());
  for (auto _ : state) {
    mecab_t* mecab = mecab_new2(arguments.c_str());
    if (mecab == nullptr) {
      state.SkipWithError("MeCab cannot open its dictionary");
      break;
    }
    mecab_destroy(mecab);
  }
}
BENCHMARK(BM_Mecab_Create)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yomiran

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!yomiran::LoadBenchInputs(argc, argv, yomiran::MutableInputs())) return 2;
  if (yomiran::SystemImage().empty()) {
    std::fprintf(stderr, "cannot read %s/ymdic.bin\n", yomiran::Inputs().dictionaryFolder.c_str());
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
