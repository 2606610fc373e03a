/*
 * Each call looks up World::Current() afresh and reads or writes that world's TimeState. With no
 * current world the readers see a default state and the setters do nothing. During a fixed step
 * deltaTime(), time() and timeAsDouble() switch to the fixed values, so the same game code works
 * in both kinds of update.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
const TimeState& State() {
  static const TimeState none{};
  World* w = World::Current();
  return w ? w->time() : none;
}
TimeState* Mutable() {
  World* w = World::Current();
  return w ? &w->time() : nullptr;
}
}  // namespace

float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
// This takes the frame time even inside a fixed step, unlike time().
float Time::timeSinceLevelLoad() { return static_cast<float>(State().time - State().levelLoadTime); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float s) {
  // A zero or negative step is stored as 0.0001, so the step stays positive.
  if (auto* t = Mutable()) t->fixedDeltaTime = std::max(s, 0.0001f);
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
void Time::set_timeScale(float scale) {
  // Zero is allowed and negative scales become zero; there is no upper limit.
  if (auto* t = Mutable()) t->timeScale = std::max(scale, 0.0f);
}
int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
