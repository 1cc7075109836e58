// yomiran_instructions: the instructions one sentence takes in Yomiran's
// conversion, MeCab's text parse and MeCab's node API, every distinct
// sentence of the sentence file once (after an uncounted pass, which lets
// the working memory grow to its size). Instruction counts do not change
// with the load of the machine, as times do.
//
// Counts with the processor's counter (perf_event_open: the instructions
// the thread runs in user space) where the processor and the kernel allow
// it, and prints "counter: perf", "sentences: N" and a line
// "<contender>_instructions_per_sentence: X" for each contender. Where they
// do not, prints "counter: none" and the sentences. Run under callgrind, it
// prints "counter: callgrind" and makes callgrind dump its statistics after
// each counted pass, the dump named for the contender (callgrind zeroes
// them before the pass): scripts/bench reads the counts from the dumps.
// Takes the options of the benchmark program.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "bench/contenders.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define YOMIRAN_HAS_CALLGRIND 1
#endif

#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace yomiran {
namespace {

bool UnderCallgrind() {
#if defined(YOMIRAN_HAS_CALLGRIND)
  return RUNNING_ON_VALGRIND != 0;
#else
  return false;
#endif
}

// The processor's count of the instructions the calling thread runs in user
// space; valid() false where the processor or the kernel offers none.
class InstructionCounter {
 public:
  InstructionCounter() {
#if defined(__linux__)
    perf_event_attr attributes = {};
    attributes.size = sizeof(attributes);
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.disabled = 1;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    descriptor_ = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
#endif
  }
  ~InstructionCounter() {
#if defined(__linux__)
    if (descriptor_ >= 0) close(descriptor_);
#endif
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool valid() const { return descriptor_ >= 0; }

  void Start() {
#if defined(__linux__)
    ioctl(descriptor_, PERF_EVENT_IOC_RESET, 0);
    ioctl(descriptor_, PERF_EVENT_IOC_ENABLE, 0);
#endif
  }

  // The instructions since Start; 0 when the count cannot be read (a
  // counter that the kernel opens but the processor never runs reads 0 too).
  uint64_t Stop() {
    uint64_t count = 0;
#if defined(__linux__)
    ioctl(descriptor_, PERF_EVENT_IOC_DISABLE, 0);
    if (read(descriptor_, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count))) count = 0;
#endif
    return count;
  }

 private:
  int descriptor_ = -1;
};

}  // namespace
}  // namespace yomiran

int main(int argc, char** argv) {
  using namespace yomiran;
  BenchInputs* inputs = MutableInputs();
  if (!LoadBenchInputs(argc, argv, inputs)) return 2;
  if (SystemImage().empty()) {
    std::fprintf(stderr, "cannot read %s/ymdic.bin\n", inputs->dictionaryFolder.c_str());
    return 2;
  }
  const std::vector<std::string> sentences(
      inputs->sentences.begin(),
      inputs->sentences.begin() + static_cast<std::ptrdiff_t>(inputs->distinctSentences));
  Contenders contenders(*inputs);
  if (contenders.creationError() != nullptr) {
    std::fprintf(stderr, "%s\n", contenders.creationError());
    return 2;
  }

  const bool callgrind = UnderCallgrind();
  InstructionCounter counter;
  bool counted = !callgrind && counter.valid();
  uint64_t counts[kContenders] = {};
  for (size_t c = 0; c < kContenders; ++c) {
    const Contender contender = static_cast<Contender>(c);
    const char* failure = contenders.Pass(contender, sentences);
    if (failure == nullptr) {
#if defined(YOMIRAN_HAS_CALLGRIND)
      if (callgrind) CALLGRIND_ZERO_STATS;
#endif
      if (counted) counter.Start();
      failure = contenders.Pass(contender, sentences);
      if (counted) counts[c] = counter.Stop();
#if defined(YOMIRAN_HAS_CALLGRIND)
      if (callgrind) CALLGRIND_DUMP_STATS_AT(ContenderName(contender));
#endif
    }
    if (failure != nullptr) {
      std::fprintf(stderr, "%s\n", failure);
      return 1;
    }
    counted = counted && counts[c] != 0;
  }

  std::printf("counter: %s\nsentences: %zu\n", callgrind ? "callgrind" : counted ? "perf" : "none",
              sentences.size());
  if (counted) {
    for (size_t c = 0; c < kContenders; ++c)
      std::printf("%s_instructions_per_sentence: %.0f\n", ContenderName(static_cast<Contender>(c)),
                  static_cast<double>(counts[c]) / static_cast<double>(sentences.size()));
  }
  return 0;
}
