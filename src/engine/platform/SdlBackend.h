#pragma once
// SdlBackend: a real SDL2 window (portrait 540x960, landscape 960x540 on
// request), the real clock, touch, mouse and key events, app pause and
// resume on focus loss and backgrounding, and quit.
#include <string>

#include "engine/platform/Backend.h"
#include "engine/time/Clock.h"

namespace engine {

class SdlBackend final : public Backend {
 public:
  // Opens the window; `ok()` is false (with the reason in `error()`) when
  // SDL's video subsystem or the window could not be created.
  explicit SdlBackend(const std::string& title, Vec2 portraitSize = {540, 960});
  ~SdlBackend() override;

  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }

  bool isHeadless() const override { return false; }
  double Now() const override { return clock_.Now(); }
  void PollEvents(World& world) override;
  double EndFrame(int targetFrameRate) override;
  bool quitRequested() const override { return quit_; }
  void RequestQuit() override { quit_ = true; }
  Vec2 screenSize() const override;
  void SetOrientation(ScreenOrientation o) override;
  ScreenOrientation orientation() const override { return orientation_; }
  SDL_Window* window() const override { return window_; }

 private:
  double EventTime(uint32_t sdlTimestampMs) const;

  RealClock clock_;
  SDL_Window* window_ = nullptr;
  std::string error_;
  Vec2 portrait_;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool quit_ = false;
  bool paused_ = false;
  double lastFrameEnd_ = 0;
};

}  // namespace engine
