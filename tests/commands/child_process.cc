/*
 * Forks a program onto three pipes and talks to it in one of two ways: line by line through
 * Write() and ReadLine(), or in one go through Finish(), which ends the conversation. A descriptor
 * of -1 means closed, and a pid of -1 means there is no child left to kill or reap. Bytes read
 * beyond the last returned line wait in outputBuffer_, which ReadLine() searches first and
 * Finish() hands over.
 */
#include "tests/commands/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace yomiran {
namespace testing {
namespace {

using Clock = std::chrono::steady_clock;

void Close(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// Never negative, because poll() takes a negative timeout as a wait without limit.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads what fd has into text; false at its end or on an error.
bool ReadSome(int fd, std::string* text) {
  char buffer[4096];
  ssize_t count;
  do {
    count = read(fd, buffer, sizeof buffer);
  } while (count < 0 && errno == EINTR);
  if (count <= 0) return false;
  text->append(buffer, static_cast<size_t>(count));
  return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
  // A program that stops reading must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);

  // Everything the child needs is made before the fork: it only moves its
  // pipes into place and runs the program.
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // The name keeps its '=', so a setting "PATH=/x" replaces "PATH=/bin" but leaves "PATHS=1"
    // alone.
    const std::string name = variable.substr(0, variable.find('=') + 1);
    bool replaced = false;
    for (const std::string& setting : environment) replaced |= setting.compare(0, name.size(), name) == 0;
    if (!replaced) variables.push_back(variable);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> variablePointers;
  // Pointers are taken only once the vector is complete, since growing it could move the strings.
  for (const std::string& variable : variables) variablePointers.push_back(const_cast<char*>(variable.c_str()));
  variablePointers.push_back(nullptr);

  int in[2], out[2], err[2];
  // Close-on-exec keeps the parent's pipe ends out of the program. Holding a copy of in[1], it
  // would never see the end of its own input. The copies dup2() makes do not inherit the flag.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execve(arguments[0], arguments.data(), variablePointers.data());
    // Reached only when execve() fails. _exit() skips the exit handlers and stdio buffers copied
    // from the test process.
    _exit(127);
  }
  // While the parent held the write ends of the outputs, reading them would never reach an end.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  output_ = out[0];
  error_ = err[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Close(&input_);
  Close(&output_);
  Close(&error_);
}

bool ChildProcess::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(input_, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool ChildProcess::ReadLine(std::chrono::milliseconds timeout, std::string* line) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // The buffer is searched before waiting, as one read can bring several lines: after "a\nb\n"
    // the first call returns "a" and the next finds "b" without polling.
    const size_t end = outputBuffer_.find('\n');
    if (end != std::string::npos) {
      *line = outputBuffer_.substr(0, end);
      outputBuffer_.erase(0, end + 1);
      return true;
    }
    pollfd wait = {output_, POLLIN, 0};
    const int ready = poll(&wait, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !ReadSome(output_, &outputBuffer_)) return false;
  }
}

Outcome ChildProcess::Finish(const std::string& input, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  Outcome outcome;
  outcome.out = std::move(outputBuffer_);
  outputBuffer_.clear();
  // The input goes in as the program takes it, while its outputs are read,
  // so that neither side waits for the other.
  fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
  size_t written = 0;
  while (output_ >= 0 || error_ >= 0) {
    // poll() skips negative descriptors and reports no events for them, so a closed stream drops
    // out of the loop.
    if (input_ >= 0 && written == input.size()) Close(&input_);
    pollfd waits[3] = {{input_, POLLOUT, 0}, {output_, POLLIN, 0}, {error_, POLLIN, 0}};
    const int ready = poll(waits, 3, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;  // timed out
    if (waits[0].revents != 0) {
      const ssize_t count = write(input_, input.data() + written, input.size() - written);
      if (count > 0) written += static_cast<size_t>(count);
      // A program that no longer reads counts as fully fed: the next pass closes the pipe, and its
      // outputs are still collected.
      if (count < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
    }
    if (waits[1].revents != 0 && !ReadSome(output_, &outcome.out)) Close(&output_);
    if (waits[2].revents != 0 && !ReadSome(error_, &outcome.err)) Close(&error_);
  }
  Close(&input_);
  int status = 0;
  pid_t ended = 0;
  // Closed outputs do not prove that the program has ended, so its exit is polled for within what
  // remains of the same deadline.
  while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 && MillisecondsLeft(deadline) > 0)
    usleep(1000);
  if (ended == pid_ && WIFEXITED(status)) {
    outcome.status = WEXITSTATUS(status);
  } else if (ended == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // The child is reaped, so the destructor must not signal a pid the system may reuse.
  pid_ = -1;
  Close(&output_);
  Close(&error_);
  return outcome;
}

Outcome RunCommand(const std::vector<std::string>& command, const std::string& input,
                   const std::vector<std::string>& environment) {
  ChildProcess child(command, environment);
  return child.Finish(input);
}

}  // namespace testing
}  // namespace yomiran
