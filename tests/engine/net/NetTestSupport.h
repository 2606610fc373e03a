#pragma once
// Driving a world until a request finishes, with a cap so a broken request
// fails the test instead of hanging it.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

namespace nettest {

// Runs frames until `request` is done or `maxSeconds` of real time passed
// (real sockets need real time). `eachFrame` sees the request after every frame.
inline bool RunUntilDone(engine::World& world, const std::shared_ptr<engine::WebRequest>& request,
                         double maxSeconds = 10,
                         const std::function<void(const engine::WebRequest&)>& eachFrame = nullptr) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
    world.RunFrame(1.0 / 60);
    if (eachFrame) eachFrame(*request);
    if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request->isDone();
}

// Runs exactly `frames` frames.
inline void RunFrames(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0 / 60);
}

}  // namespace nettest
