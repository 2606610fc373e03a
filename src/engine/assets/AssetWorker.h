#pragma once
// AssetWorker: one background thread per world for the slow part of asset
// work (reading files, opening archives, inflating entries), so async loads
// keep the frame free. Jobs run one at a time in the order given.
//
// A job never touches engine objects; it hands its result to the main thread
// with PostToWorld, which runs it at the next frame start of the same world
// and drops it if that world is gone (a test ended). The world's destruction
// drops jobs not yet started and waits for the one running.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/World.h"

namespace engine {

class AssetWorker : public WorldService {
 public:
  explicit AssetWorker(World& world);
  ~AssetWorker() override;

  void Run(std::function<void()> job);
  // Blocks until every job given so far has run (tests use it to make
  // "the background part is finished" a fact instead of a race).
  void WaitIdle();

  // Runs `callback` on the main thread at the next frame start of the world
  // with this epoch; nothing happens if another world is current by then.
  static void PostToWorld(uint64_t worldEpoch, std::function<void()> callback);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
