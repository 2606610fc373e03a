#pragma once
// InGameAnimationControl: marks a stage animation object: whether it has
// played (or been skipped) and so is not played again, and whether the
// player may skip it. The gameplay core reads and writes the two flags.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class InGameAnimationControl : public engine::Component {
  ENGINE_COMPONENT(InGameAnimationControl)

 public:
  bool canIgnore = true;
  bool isPlayed = false;

  // The object's control, added when it has none: playing, sequencing and
  // skipping all treat an unmarked animation like a marked one with the
  // defaults above.
  static InGameAnimationControl& On(engine::GameObject& animation);
};
