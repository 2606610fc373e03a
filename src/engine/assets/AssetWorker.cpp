/*
 * Runs queued jobs on a thread that the first Run starts, so a worker given no jobs has no thread.
 * One mutex guards the queue and both flags; wake_ signals new work or shutdown, idle_ an empty
 * queue with nothing running. Results return through PostToWorld, which compares epochs on the
 * main thread.
 */
#include "engine/assets/AssetWorker.h"

#include <exception>

#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

namespace engine {

AssetWorker::AssetWorker(World&) {}

AssetWorker::~AssetWorker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so Loop cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AssetWorker::Run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

void AssetWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return jobs_.empty() && !running_; });
}

void AssetWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) break;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    // running_ is already true here, so WaitIdle does not take an emptied queue for finished work.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error(std::string("asset worker: ") + e.what());
    }
    job = nullptr;  // release what the job held before reporting idle
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}

void AssetWorker::PostToWorld(uint64_t worldEpoch, std::function<void()> callback) {
  PostToMainThread([worldEpoch, callback = std::move(callback)] {
    World* w = World::Current();
    if (w && w->epoch() == worldEpoch) callback();
  });
}

}  // namespace engine
