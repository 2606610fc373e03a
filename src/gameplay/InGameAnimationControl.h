#pragma once
// InGameAnimationControl: marks a stage animation object: whether it has
// played, and whether the player may skip it.
#include "engine/core/Component.h"

class InGameAnimationControl : public engine::Component {
  ENGINE_COMPONENT(InGameAnimationControl)

 public:
  bool isPlayed = false;
  bool canIgnore = false;
};
