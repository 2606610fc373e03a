#pragma once
// ShakeRandom: shakes its object's rotation every so often. Start draws
// `interval` uniformly from [minTime, maxTime] with RandomUtil's shared
// generator and builds one sequence tagged with this component as its id:
// a wait of `interval`, then a rotation shake of `timeShake` seconds with
// `strengthRotate` per axis (vibrato 10, randomness 90, fading out), looped
// 1000 times, each loop waiting again. So each object keeps one interval of
// its own. The sequence runs on while the object is inactive; OnDestroy
// kills it without completing it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ShakeRandom : public engine::Component {
  ENGINE_COMPONENT(ShakeRandom)

 public:
  float minTime = 3;   // seconds, lower bound of the wait between shakes
  float maxTime = 6;   // seconds, upper bound
  float timeShake = 1; // seconds of one shake
  float interval = 4;  // the wait actually used, drawn in Start
  engine::Vec3 strengthRotate{0, 0, 70};  // degrees per rotation axis

  void Start() override;
  void OnDestroy() override;
};
