/*
 * Runs frames without a device or any sleeping: each EndFrame moves a virtual clock by one fixed
 * step, whatever the target rate.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/core/World.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameStep, Vec2 screen) : step_(frameStep), screen_(screen) {}

void HeadlessBackend::PollEvents(World& world) {
  // -1 means nothing is queued; of two changes queued between polls, only the last is delivered.
  if (pendingPause_ >= 0) {
    world.SendApplicationPause(pendingPause_ == 1);
    pendingPause_ = -1;
  }
}

double HeadlessBackend::EndFrame(int /*targetFrameRate*/) {
  clock_.Advance(step_);
  return step_;
}

Vec2 HeadlessBackend::screenSize() const {
  return orientation_ == ScreenOrientation::Portrait ? screen_ : Vec2{screen_.y, screen_.x};
}

}  // namespace engine
