// yomiran_peak_memory: the peak resident memory of a process that creates
// one instance from the dictionary folder and converts every benchmark
// sentence and the long line. Prints "peak_rss_kb: N" (and the peak after
// creation alone); takes the options of the benchmark program.
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "bench/bench_inputs.h"

namespace {

long PeakResidentKb() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
  yomiran::BenchInputs* inputs = yomiran::MutableInputs();
  if (!yomiran::LoadBenchInputs(argc, argv, inputs)) return 2;
  int code = 0;
  ConverterHandle* handle = Yomiran_Create(inputs->dictionaryFolder.c_str(), &code);
  if (handle == nullptr) {
    std::fprintf(stderr, "Yomiran_Create failed: %d\n", code);
    return 2;
  }
  const long afterCreate = PeakResidentKb();
  std::vector<char> output(64 * inputs->longLine.size() + 4096);
  inputs->sentences.push_back(inputs->longLine);
  for (const std::string& text : inputs->sentences) {
    code = Yomiran_Convert_utf8(handle, text.c_str(), output.data(),
                                static_cast<uint32_t>(output.size()));
    if (code != YOMIRAN_OK) {
      std::fprintf(stderr, "Yomiran_Convert_utf8 failed: %d\n", code);
      return 1;
    }
  }
  Yomiran_Release(handle);
  std::printf("peak_rss_after_create_kb: %ld\npeak_rss_kb: %ld\n", afterCreate, PeakResidentKb());
  return 0;
}
