#include "tools/yomiran/line_pipeline.h"

#include <utility>

namespace yomiran {
namespace {

// Lines a batch holds at most: the handing over (a lock and a wake-up) is
// then paid once for some hundred microseconds of conversion.
constexpr size_t kBatchLines = 16;

}  // namespace

LinePipeline::LinePipeline(size_t workers, size_t window, Work work, Write write,
                           std::function<void()> flush)
    : window_(window), work_(std::move(work)), write_(std::move(write)),
      flush_(std::move(flush)) {
  for (size_t w = 0; w < workers; ++w) threads_.emplace_back(&LinePipeline::RunWorker, this, w);
}

LinePipeline::~LinePipeline() { Finish(); }

void LinePipeline::Push(std::string line, bool inputIdle) {
  if (filling_.lines.empty()) filling_.first = taken_ + 1;
  filling_.lines.push_back(std::move(line));
  ++taken_;
  filling_.flush = inputIdle;
  if (inputIdle || filling_.lines.size() == kBatchLines) Submit();
}

void LinePipeline::Submit() {
  std::unique_lock<std::mutex> lock(mutex_);
  const size_t lines = filling_.lines.size();
  written_.wait(lock, [&] { return submitted_ + 1 - nextToWrite_ < window_; });
  submitted_ += lines;
  queue_.push_back(std::move(filling_));
  filling_ = Batch();
  queued_.notify_one();
}

void LinePipeline::Finish() {
  if (!filling_.lines.empty()) Submit();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void LinePipeline::RunWorker(size_t worker) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return !queue_.empty() || ended_; });
    if (queue_.empty()) return;
    Batch batch = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Converted converted;
    converted.flush = batch.flush;
    for (size_t i = 0; i < batch.lines.size(); ++i)
      converted.results.push_back(work_(worker, batch.first + i, batch.lines[i]));
    lock.lock();
    done_.emplace(batch.first, std::move(converted));
    // Whoever completes the batch that is next writes every batch that is
    // ready, under the lock, so that the output keeps the input's order.
    bool wrote = false;
    bool flush = false;
    while (!done_.empty() && done_.begin()->first == nextToWrite_) {
      const Converted& ready = done_.begin()->second;
      for (const LineResult& result : ready.results) write_(result);
      nextToWrite_ += ready.results.size();
      flush = flush || ready.flush;
      done_.erase(done_.begin());
      wrote = true;
    }
    if (!wrote) continue;
    if (flush) flush_();
    written_.notify_all();
  }
}

}  // namespace yomiran
