#pragma once
// The clocks of one world, advanced once per frame. Read through engine::Time.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;               // scaled game time since start
  double unscaledTime = 0;       // real frame time since start, ignoring time scale
  double realtimeSinceStartup = 0;
  double fixedTime = 0;          // scaled time of the last fixed step
  double levelLoadTime = 0;      // scaled time at which the active scene was last loaded
  float deltaTime = 0;           // scaled, this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // frames longer than this are clamped (a stall)
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace engine
