#pragma once
// AppRunner: the main loop. Picks the backend (a window when asked for and
// possible, else headless), boots a scene and runs frames until quit or, when
// a time limit is given, until that much time has passed (virtual time when
// headless, real time in a window). SIGINT and SIGTERM during Run end it
// through the same quit path at the next frame (QuitSignals).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Backend.h"

namespace engine {

struct AppOptions {
  bool headless = false;
  double seconds = 0;  // 0: until quit
  std::string scene;
  std::string title = "Game";
};

class AppRunner {
 public:
  explicit AppRunner(AppOptions options);
  ~AppRunner();

  World& world() { return *world_; }
  Backend& backend() { return *backend_; }
  bool headless() const { return backend_->isHeadless(); }

  // Hooks for the modules the executable links: run after the world and
  // backend exist (open audio, create the renderer ...), and after the loop.
  std::function<void(AppRunner&)> onStart;
  std::function<void(AppRunner&)> onStop;
  // Runs before each frame's events, for work that must be settled before
  // the frame (a headless run waits for its background jobs here, so a run
  // of a given length ends the same way on any machine).
  std::function<void(AppRunner&)> beforeFrame;

  // Runs the loop; returns the process exit code (0 unless the engine failed).
  int Run();
  int64_t framesRun() const { return frames_; }

 private:
  AppOptions options_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<World> world_;
  int64_t frames_ = 0;
};

}  // namespace engine
