#pragma once
// HeadlessBackend: no window, a virtual clock that advances by a fixed step
// per frame, and input that tests or scripts push directly.
#include "engine/platform/Backend.h"
#include "engine/time/Clock.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(double frameStep = 1.0 / 60.0, Vec2 screen = {540, 960});

  bool isHeadless() const override { return true; }
  double Now() const override { return clock_.Now(); }
  void PollEvents(World& world) override;
  double EndFrame(int targetFrameRate) override;
  bool quitRequested() const override { return quit_; }
  void RequestQuit() override { quit_ = true; }
  Vec2 screenSize() const override;
  void SetOrientation(ScreenOrientation o) override { orientation_ = o; }
  ScreenOrientation orientation() const override { return orientation_; }

  double frameStep() const { return step_; }
  void set_frameStep(double seconds) { step_ = seconds; }
  void set_screenSize(Vec2 portraitSize) { screen_ = portraitSize; }
  // Scripted app focus changes, delivered at the next PollEvents.
  void QueuePause(bool paused) { pendingPause_ = paused ? 1 : 0; }

 private:
  VirtualClock clock_;
  double step_;
  Vec2 screen_;  // portrait size; landscape swaps it
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool quit_ = false;
  int pendingPause_ = -1;
};

}  // namespace engine
