#pragma once
// AudioDecodeWorker: the per-world thread that reads and decodes clips for
// AudioClip::LoadAsync and LoadFromMemoryAsync, so a long file never stalls a frame. Results go back
// through PostToMainThread. The thread starts with the first job and is
// joined when the world ends; jobs not yet begun are dropped then.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/World.h"

namespace engine {

class AudioClipLoadOperation;

class AudioDecodeWorker : public WorldService {
 public:
  explicit AudioDecodeWorker(World&) {}
  ~AudioDecodeWorker() override;

  void Enqueue(std::shared_ptr<AudioClipLoadOperation> operation);
  // Blocks until every job given so far has run and posted its result (a
  // headless frame uses it so that a decode takes the same frames on a busy
  // machine as on an idle one).
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool running_ = false;
  std::deque<std::shared_ptr<AudioClipLoadOperation>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
