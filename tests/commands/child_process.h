// A program run with pipes on its three standard streams, for the tests of
// the command-line tools: either fed its whole input and waited for, or
// driven line by line as a coprocess. Every wait has a time limit, so that a
// program that hangs fails its test instead of stopping the suite.
#ifndef YOMIRAN_TESTS_COMMANDS_CHILD_PROCESS_H_
#define YOMIRAN_TESTS_COMMANDS_CHILD_PROCESS_H_

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace yomiran {
namespace testing {

// How a program ended and what it wrote.
struct Outcome {
  int status = -1;  // the exit status; -1 when it was killed or timed out
  std::string out;
  std::string err;
};

class ChildProcess {
 public:
  // Starts command[0] with the arguments command[1...]. environment holds
  // NAME=VALUE entries that are set, on top of this process's environment,
  // for the program only.
  explicit ChildProcess(const std::vector<std::string>& command,
                        const std::vector<std::string>& environment = {});
  // Kills the program unless Finish() saw it end.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes bytes to the program's standard input; false when it cannot.
  bool Write(const std::string& bytes);

  // Reads one line of standard output (without its line feed); false when
  // no whole line came within timeout or the output ended.
  bool ReadLine(std::chrono::milliseconds timeout, std::string* line);

  // Writes input, closes standard input, reads both outputs to their end
  // and waits for the program; a program still running after timeout is
  // killed. Output that ReadLine() buffered but did not return comes first.
  Outcome Finish(const std::string& input = std::string(),
                 std::chrono::milliseconds timeout = std::chrono::seconds(60));

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int error_ = -1;
  std::string outputBuffer_;
};

// Runs command with input on its standard input; see ChildProcess.
Outcome RunCommand(const std::vector<std::string>& command, const std::string& input = "",
                   const std::vector<std::string>& environment = {});

}  // namespace testing
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_COMMANDS_CHILD_PROCESS_H_
