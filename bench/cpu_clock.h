// The processor time of the calling thread, for comparisons that must not
// count the time other processes of a loaded machine take.
#ifndef YOMIRAN_BENCH_CPU_CLOCK_H_
#define YOMIRAN_BENCH_CPU_CLOCK_H_

namespace yomiran {

// Seconds of processor time the calling thread has used since it started
// (user and system time).
double ThreadCpuSeconds();

}  // namespace yomiran

#endif  // YOMIRAN_BENCH_CPU_CLOCK_H_
