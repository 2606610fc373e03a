#pragma once
// CanvasGroup: fades and gates a whole subtree of UI at once.
//  - alpha multiplies the colour alpha of every graphic below (groups nest
//    by multiplying, unless a group ignores its parent groups);
//  - interactable false makes every Selectable below non-interactable;
//  - blocksRaycasts false lets touches pass through every graphic below.
// A disabled group has no effect.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the groups at and above `go`.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Of(const GameObject* go);
};

}  // namespace engine
