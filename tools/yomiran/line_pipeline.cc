/*
 * Lines pass from Push through queue_ to the workers, which convert them outside the lock and park
 * the results in done_ until every earlier line has been written. All counters and both containers
 * are guarded by mutex_, and the write and flush callbacks run under it too. Finish lets the
 * workers drain the queue before it joins them, and no Push may follow it.
 */
#include "tools/yomiran/line_pipeline.h"

#include <utility>

namespace yomiran {

LinePipeline::LinePipeline(size_t workers, size_t window, Work work, Write write,
                           std::function<void()> flush)
    : window_(window), work_(std::move(work)), write_(std::move(write)),
      flush_(std::move(flush)) {
  for (size_t w = 0; w < workers; ++w) threads_.emplace_back(&LinePipeline::RunWorker, this, w);
}

LinePipeline::~LinePipeline() { Finish(); }

void LinePipeline::Push(std::string line) {
  std::unique_lock<std::mutex> lock(mutex_);
  // pushed_ + 1 - nextToWrite_ counts the lines pushed but not yet written. With a window of 64,
  // 64 pushed and none written gives 64 + 1 - 1 = 64, so the next Push waits.
  written_.wait(lock, [this] { return pushed_ + 1 - nextToWrite_ < window_; });
  queue_.emplace_back(++pushed_, std::move(line));
  queued_.notify_one();
}

void LinePipeline::Finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  // An empty list makes a second Finish, such as the destructor's, join nothing.
  threads_.clear();
}

void LinePipeline::RunWorker(size_t worker) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return !queue_.empty() || ended_; });
    // The end of input stops a worker only once the queue is empty, so lines already queued are
    // still converted.
    if (queue_.empty()) return;
    std::pair<size_t, std::string> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // The lock is released here, so work_ runs on several threads at once and must not share
    // unguarded state between worker indexes.
    LineResult result = work_(worker, job.first, job.second);
    lock.lock();
    done_.emplace(job.first, std::move(result));
    // Whoever completes the line that is next writes every line that is
    // ready, under the lock, so that the output keeps the input's order.
    bool wrote = false;
    while (!done_.empty() && done_.begin()->first == nextToWrite_) {
      write_(done_.begin()->second);
      done_.erase(done_.begin());
      ++nextToWrite_;
      wrote = true;
    }
    if (!wrote) continue;
    flush_();
    written_.notify_all();
  }
}

}  // namespace yomiran
