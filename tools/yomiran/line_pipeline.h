// Lines converted on several threads and written in their input order, each
// as soon as it and every line before it are done, so that a program can
// write one line and read its answer before it writes the next.
#ifndef YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_
#define YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace yomiran {

// What one line became: the line to write (without its line end) and, when
// it failed, the message for the standard error stream.
struct LineResult {
  std::string output;
  std::string error;
};

class LinePipeline {
 public:
  // Runs one line on a worker: (worker index, line number from 1, line).
  using Work = std::function<LineResult(size_t, size_t, const std::string&)>;
  // Writes the results in line order, one at a time; flush() follows each
  // run of results written together.
  using Write = std::function<void(const LineResult&)>;

  // Starts workers threads; at most window lines are read ahead of the
  // last one written.
  LinePipeline(size_t workers, size_t window, Work work, Write write,
               std::function<void()> flush);
  // Finish() unless it was called.
  ~LinePipeline();
  LinePipeline(const LinePipeline&) = delete;
  LinePipeline& operator=(const LinePipeline&) = delete;

  // Queues the next line; waits while the window is full.
  void Push(std::string line);

  // Waits until every queued line is written, then stops the workers.
  void Finish();

 private:
  void RunWorker(size_t worker);

  const size_t window_;
  const Work work_;
  const Write write_;
  const std::function<void()> flush_;

  std::mutex mutex_;
  std::condition_variable queued_;   // a line is queued, or the input ended
  std::condition_variable written_;  // lines were written
  std::deque<std::pair<size_t, std::string>> queue_;
  std::map<size_t, LineResult> done_;  // converted, waiting for a line before
  size_t pushed_ = 0;
  size_t nextToWrite_ = 1;
  bool ended_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YOMIRAN_LINE_PIPELINE_H_
