// Lines converted on several threads and written in their input order. The
// reader hands the lines over in batches while more input is waiting, and
// at once when none is: then the output is flushed as soon as every line
// so far is written, so that a program can write one line and read its
// answer before it writes the next, while a file of a million lines is
// converted in batches and written in large blocks.
#ifndef YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_
#define YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace yomiran {

// What one line became: the line to write (without its line end), its
// speech when the texts are spoken, and, when it failed, the message for
// the standard error stream.
struct LineResult {
  std::string output;
  std::vector<int16_t> samples;
  std::string error;
};

class LinePipeline {
 public:
  // Runs one line on a worker: (worker index, line number from 1, line).
  using Work = std::function<LineResult(size_t, size_t, const std::string&)>;
  // Writes the results in line order, one at a time.
  using Write = std::function<void(const LineResult&)>;

  // Starts workers threads; at most window lines are handed over ahead of
  // the last one written. flush() follows the writing of a line after
  // which the input had nothing waiting.
  LinePipeline(size_t workers, size_t window, Work work, Write write,
               std::function<void()> flush);
  // Finish() unless it was called.
  ~LinePipeline();
  LinePipeline(const LinePipeline&) = delete;
  LinePipeline& operator=(const LinePipeline&) = delete;

  // Takes the next line. inputIdle: nothing more is waiting in the input
  // (the lines taken so far go to the workers at once, and the output is
  // flushed once they are written). Waits while the window is full. Called
  // by one thread.
  void Push(std::string line, bool inputIdle);

  // Waits until every line taken is written, then stops the workers.
  void Finish();

 private:
  // Consecutive lines, the first of them numbered first.
  struct Batch {
    size_t first = 0;
    std::vector<std::string> lines;
    bool flush = false;  // the input was idle after the last of them
  };
  struct Converted {
    std::vector<LineResult> results;
    bool flush = false;
  };

  // Hands the batch being filled to the workers.
  void Submit();
  void RunWorker(size_t worker);

  const size_t window_;
  const Work work_;
  const Write write_;
  const std::function<void()> flush_;

  Batch filling_;  // the pushing thread's own
  size_t taken_ = 0;

  std::mutex mutex_;
  std::condition_variable queued_;   // a batch is queued, or the input ended
  std::condition_variable written_;  // lines were written
  std::deque<Batch> queue_;
  std::map<size_t, Converted> done_;  // by first line, waiting for lines before
  size_t submitted_ = 0;              // lines handed to the workers
  size_t nextToWrite_ = 1;
  bool ended_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_
