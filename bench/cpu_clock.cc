/*
 * Reads the calling thread's processor time through GetThreadTimes on Windows and clock_gettime
 * elsewhere, as seconds in a double; a failed call gives 0.
 */
#include "bench/cpu_clock.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <time.h>
#endif

namespace yomiran {

double ThreadCpuSeconds() {
#if defined(_WIN32)
  FILETIME creation, exit, kernel, user;
  if (!GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user)) return 0;
  // FILETIME counts 100-nanosecond intervals.
  const auto ticks = [](const FILETIME& t) {
    // The two 32-bit halves form one 64-bit count, in which 10000000 ticks make 1 second.
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
#else
  timespec now;
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

}  // namespace yomiran
