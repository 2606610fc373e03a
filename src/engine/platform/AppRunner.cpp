/*
 * Drives a run from start to exit code: the constructor picks a backend and builds the world on
 * it, then Run repeats polling, simulating and pacing until a quit request, a signal or the time
 * limit ends it. Each simulated frame uses the length that the previous EndFrame returned.
 */
#include "engine/platform/AppRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SdlBackend.h"
#include "engine/scene/SceneManager.h"

namespace engine {

AppRunner::AppRunner(AppOptions options) : options_(std::move(options)) {
  if (!options_.headless) {
    auto sdl = std::make_unique<SdlBackend>(options_.title);
    if (sdl->ok()) {
      backend_ = std::move(sdl);
    } else {
      Log::Warning(sdl->error() + "; running headless");
    }
  }
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  world_ = std::make_unique<World>();
  world_->Service<Platform>().AttachBackend(backend_.get());
  world_->Service<InputSystem>();
  world_->Service<SceneSystem>();
}

AppRunner::~AppRunner() {
  // The world goes first because its Platform service holds a raw pointer to the backend.
  world_.reset();
  backend_.reset();
}

int AppRunner::Run() {
  QuitSignals signals;
  if (onStart) onStart(*this);
  if (!options_.scene.empty() && !world_->Service<SceneSystem>().LoadNow(options_.scene)) {
    if (onStop) onStop(*this);
    return 1;
  }
  double start = backend_->Now();
  // No frame has ended yet, so the first length is assumed: a target of 60 gives 1/60 s, and max
  // avoids dividing by zero.
  double frame = 1.0 / std::max(1, Platform::Get().targetFrameRate);
  std::string quitReason = "quit requested";
  while (!backend_->quitRequested()) {
    if (int signal = signals.received()) {
      quitReason = QuitSignals::Name(signal);
      break;
    }
    if (beforeFrame) beforeFrame(*this);
    backend_->PollEvents(*world_);
    // A quit found while polling ends the loop before another frame is simulated.
    if (backend_->quitRequested()) break;
    world_->RunFrame(frame);
    ++frames_;
    frame = backend_->EndFrame(Platform::Get().targetFrameRate);
    // The slack absorbs rounding: sixty steps of 1/60 s may sum to just under 1, which would
    // otherwise cost a 61st frame.
    if (options_.seconds > 0 && backend_->Now() - start >= options_.seconds - 1e-9) {
      quitReason = "time limit";
      break;
    }
  }
  Log::Info("Application quit (" + quitReason + ")");
  world_->SendApplicationQuit();
  if (onStop) onStop(*this);
  std::printf("scene: %s frames: %lld\n", SceneManager::activeSceneName().c_str(), static_cast<long long>(frames_));
  std::fflush(stdout);
  return 0;
}

}  // namespace engine
