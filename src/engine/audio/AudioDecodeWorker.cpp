/*
 * Runs clip decoding on one background thread fed by a queue. Enqueue adds a job and wakes Run,
 * which decodes outside the lock and posts the result for Finish to store on the main thread. The
 * mutex guards the queue and both flags.
 */
#include "engine/audio/AudioDecodeWorker.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/core/MainThread.h"

namespace engine {

// Queued jobs are dropped without Finish being called, but a decode already under way runs to its
// end before the join returns.
AudioDecodeWorker::~AudioDecodeWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AudioDecodeWorker::Enqueue(std::shared_ptr<AudioClipLoadOperation> operation) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(operation));
    // Started under the lock, so two callers cannot both create the thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void AudioDecodeWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, because the job being decoded has already left it.
  idle_.wait(lock, [&] { return stopping_ || (jobs_.empty() && !running_); });
}

void AudioDecodeWorker::Run() {
  for (;;) {
    std::shared_ptr<AudioClipLoadOperation> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (stopping_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
    }
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (job->fromMemory()) {
      clip = AudioClip::DecodeMemory(job->TakeBytes(), job->path(), &error);
    } else {
      clip = AudioClip::DecodeFile(job->path(), &error);
    }
    // Posted before running_ is cleared, so when WaitIdle sees the worker idle the result is
    // already queued.
    PostToMainThread([job, clip = std::move(clip), error = std::move(error)]() mutable {
      job->Finish(std::move(clip), std::move(error));
    });
    {
      std::lock_guard lock(mutex_);
      running_ = false;
    }
    idle_.notify_all();
  }
  // SDL keeps its error text per thread and frees it only for threads it
  // started itself; this one is ours.
  SDL_TLSCleanup();
}

}  // namespace engine
