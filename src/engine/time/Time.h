#pragma once
// Time: the current world's clocks, in the names game code expects.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  // Scaled seconds since the active scene was last loaded (since the
  // world's start when no scene has been loaded by name).
  static float timeSinceLevelLoad();
  static float realtimeSinceStartup();
  // The same clock at full precision (long sessions, differences of readings).
  static double realtimeSinceStartupAsDouble();
  static float fixedDeltaTime();
  static void set_fixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void set_timeScale(float scale);
  static int64_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
