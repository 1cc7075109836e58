// yomiran-long-inputs: converts each pathological text at a quarter, half
// and full size, each in a process of its own with a fresh instance, and
// prints per conversion the result code, the result length, the time, the
// time per code unit, the peak memory that the conversion added to the
// process (input and output buffers excluded), the resident memory it still
// adds after the conversion, and after one ordinary sentence converted next
// on the same instance. Time and memory per unit that stay flat from a
// quarter to the full size show linear growth; the last figure shows what
// an instance keeps of a long conversion.
//
//   yomiran-long-inputs DICTIONARY_FOLDER
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Yomiran.h"
#include "tests/reliability/reliability_texts.h"

namespace {

// Converted after each text on the same instance.
constexpr char16_t kOrdinarySentence[] = u"今日は朝から冷たい雨が降っています。";

// A figure of /proc/self/status in kilobytes, such as "VmRSS" or "VmHWM".
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, length, field) == 0 && line[length] == ':')
      return std::stol(line.substr(length + 1));
  return -1;
}

// Starts a new peak of the resident memory (VmHWM) at the current size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Converts text on a fresh instance in a child process, so that the peak
// memory is that of this conversion alone, and prints the figures. Returns
// whether the conversion succeeded and its result fitted.
bool Measure(const char* folder, const char* name, const std::u16string& text) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child > 0) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  int code = 0;
  ConverterHandle* handle = Yomiran_Create(folder, &code);
  if (handle == nullptr) {
    std::fprintf(stderr, "yomiran-long-inputs: Yomiran_Create(%s) gives %d\n", folder, code);
    _exit(2);
  }
  // Room for every result: a unit becomes a few morae or a number tag.
  std::vector<char16_t> output(16 * text.size() + 64);
  const long before = StatusKb("VmRSS");
  ResetPeak();
  const auto start = std::chrono::steady_clock::now();
  code = Yomiran_Convert_utf16(handle, text.c_str(), output.data(),
                               static_cast<uint32_t>(output.size()));
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const long peak = StatusKb("VmHWM") - before;
  const size_t resultLength = std::char_traits<char16_t>::length(output.data());
  const long held = StatusKb("VmRSS") - before;
  const int nextCode = Yomiran_Convert_utf16(handle, kOrdinarySentence, output.data(),
                                             static_cast<uint32_t>(output.size()));
  const long heldAfterNext = StatusKb("VmRSS") - before;
  std::printf("%8zu %4d %9zu %9.1f %8.0f %8.1f %8.1f %8.1f  %s\n", text.size(), code,
              resultLength, seconds.count() * 1e3, seconds.count() * 1e9 / text.size(),
              peak / 1024.0, held / 1024.0, heldAfterNext / 1024.0, name);
  std::fflush(stdout);
  Yomiran_Release(handle);
  const bool ok = code == YOMIRAN_OK && resultLength + 1 < output.size() && nextCode == YOMIRAN_OK;
  _exit(ok ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: yomiran-long-inputs DICTIONARY_FOLDER\n");
    return 2;
  }
  std::printf("%8s %4s %9s %9s %8s %8s %8s %8s  %s\n", "units", "code", "result", "ms",
              "ns/unit", "peak MB", "held MB", "next MB", "case");
  int failures = 0;
  for (const yomiran::PathologicalCase& c : yomiran::PathologicalCases()) {
    for (size_t divisor : {4, 2, 1}) {
      if (!Measure(argv[1], c.name, c.make(c.fullLength / divisor))) ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
