#pragma once
// RotationLoop: turns its object about its local depth axis without end, one
// full turn every `timePerLoop` seconds of game time at constant speed. Start
// begins one tween that adds 360 degrees about local z, linear, restarting
// 10000 times; the component never stops it (it ends with the object).
#include "engine/core/Component.h"

class RotationLoop : public engine::Component {
  ENGINE_COMPONENT(RotationLoop)

 public:
  float timePerLoop = 10;  // seconds per full turn

  void Start() override;
};
