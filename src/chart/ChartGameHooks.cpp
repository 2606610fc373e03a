#include "chart/ChartGameHooks.h"

#include "engine/core/World.h"

namespace {

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { ChartGameHooks::Current() = {}; });
  return true;
}();

}  // namespace

ChartGameHooks& ChartGameHooks::Current() {
  static ChartGameHooks hooks;
  return hooks;
}

float ChartGameHooks::ScrollSpeedOr(float fallback) {
  const auto& ask = Current().runningScrollSpeed;
  const std::optional<float> speed = ask ? ask() : std::nullopt;
  return speed.value_or(fallback);
}

void ChartGameHooks::SendRunningGameHome() {
  // A copy: the game's answer may load a scene, and a new world empties the hooks.
  const std::function<void()> send = Current().sendRunningGameHome;
  if (send) send();
}
