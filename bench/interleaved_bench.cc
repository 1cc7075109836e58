// Yomiran against MeCab by processor time, measured in one process.
//
// The wall time of separate runs swings with the load of the machine; here
// the three contenders take turns instead. A round is one pass over all the
// sentences by each of them, in the order Yomiran, MeCab's text parse,
// MeCab's node API, and the next round in the opposite order, so that a
// slow stretch of the machine and whatever one pass leaves in the caches
// fall on all of them alike. Each pass is timed by the processor time of
// the thread; the figures are medians over the rounds:
//   ratio_vs_mecab        MeCab's text parse time / Yomiran's time, the same
//                         kind of work (text in, text out)
//   ratio_vs_mecab_nodes  MeCab's node API time (no text output) / Yomiran's
//   *_sentences_per_cpu_s sentences per second of processor time
// The ratios are medians of each round's own ratio, the passes timed side
// by side; *_q1 and *_q3 bound the middle half of those ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "bench/contenders.h"
#include "bench/cpu_clock.h"

namespace yomiran {
namespace {

// The q-quantile (0 <= q <= 1) of values (at least one), interpolated
// between the two nearest ranks: q = 0.5 is the median.
double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double rank = q * static_cast<double>(values.size() - 1);
  const size_t below = static_cast<size_t>(rank);
  if (below + 1 >= values.size()) return values.back();
  const double fraction = rank - static_cast<double>(below);
  return values[below] + fraction * (values[below + 1] - values[below]);
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

void BM_Interleaved_Vs_Mecab(benchmark::State& state) {
  const BenchInputs& inputs = Inputs();
  Contenders contenders(inputs);
  if (contenders.creationError() != nullptr) {
    state.SkipWithError(contenders.creationError());
    return;
  }
  const auto pass = [&](size_t c) {
    const char* failure = contenders.Pass(static_cast<Contender>(c), inputs.sentences);
    if (failure != nullptr) state.SkipWithError(failure);
    return failure == nullptr;
  };

  std::vector<double> seconds[kContenders];
  for (auto _ : state) {
    // An untimed pass each first: the pages of both dictionaries are read
    // in and the working memory has grown to its size.
    bool warm = true;
    for (size_t c = 0; c < kContenders && warm; ++c) warm = pass(c);
    for (int round = 0; round < inputs.rounds && !state.error_occurred(); ++round) {
      for (size_t turn = 0; turn < kContenders; ++turn) {
        const size_t c = round % 2 == 0 ? turn : kContenders - 1 - turn;
        const double start = ThreadCpuSeconds();
        if (!pass(c)) break;
        seconds[c].push_back(ThreadCpuSeconds() - start);
      }
    }
  }
  if (state.error_occurred()) return;

  std::vector<double> textRatios, nodeRatios;
  for (size_t r = 0; r < seconds[kYomiran].size(); ++r) {
    textRatios.push_back(seconds[kMecabText][r] / seconds[kYomiran][r]);
    nodeRatios.push_back(seconds[kMecabNodes][r] / seconds[kYomiran][r]);
  }
  const double sentences = static_cast<double>(inputs.sentences.size());
  state.counters["rounds"] = static_cast<double>(seconds[kYomiran].size());
  state.counters["yomiran_sentences_per_cpu_s"] = sentences / Median(seconds[kYomiran]);
  state.counters["mecab_sentences_per_cpu_s"] = sentences / Median(seconds[kMecabText]);
  state.counters["mecab_nodes_sentences_per_cpu_s"] = sentences / Median(seconds[kMecabNodes]);
  state.counters["ratio_vs_mecab"] = Median(textRatios);
  state.counters["ratio_vs_mecab_nodes"] = Median(nodeRatios);
  // The middle half of the rounds' ratios: how far one figure can be trusted.
  state.counters["ratio_vs_mecab_q1"] = Quantile(textRatios, 0.25);
  state.counters["ratio_vs_mecab_q3"] = Quantile(textRatios, 0.75);
  state.counters["ratio_vs_mecab_nodes_q1"] = Quantile(nodeRatios, 0.25);
  state.counters["ratio_vs_mecab_nodes_q3"] = Quantile(nodeRatios, 0.75);
}
// The rounds are the repetitions: one run, whatever --benchmark_repetitions.
BENCHMARK(BM_Interleaved_Vs_Mecab)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace yomiran
