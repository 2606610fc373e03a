#pragma once
// BPMInfo: one interval of constant tempo, [startTime, endTime): the time
// at which the next tempo takes over is the first time outside it. The
// list building makes them; chart events read them to turn song time into
// beats and steps (a step is a quarter beat).
#include <cstdint>

class BPMInfo {
 public:
  BPMInfo(float startTime, float endTime, int32_t fromBpm, int32_t toBpm)
      : startTime(startTime), endTime(endTime), fromBpm(fromBpm), toBpm(toBpm) {}

  float startTime = 0;
  float endTime = 0;
  int32_t fromBpm = 0;  // tempo during the interval
  int32_t toBpm = 0;    // tempo from endTime on
  // Whole steps and whole beats counted from time 0 to startTime.
  int32_t curStepAtStartTime = 0;
  int32_t curBeatAtStartTime = 0;
};
