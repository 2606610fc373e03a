#pragma once
// TouchEffectTemplate: the game's built-in lane splash: a short burst of
// particles on the effect object itself, coloured per lane (left to right
// purple, blue, green, red), with no lane triggers; `id` "default" and a
// `time` of 1 s.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class TouchEffectTemplate {
 public:
  TouchEffectTemplate() = delete;

  static engine::GameObject* Build(const std::string& name, engine::Transform* parent);
};
