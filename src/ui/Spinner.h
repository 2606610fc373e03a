#pragma once
// Spinner: turns its `Progress` picture about its own z axis by
// RotationSpeed degrees per second of scaled time (counter-clockwise for a
// positive speed), every frame. Placed in layouts; no operations.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)

 public:
  engine::Ref<engine::RectTransform> Progress;
  float RotationSpeed = 100;

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(Progress); }
};
