#pragma once
// AnimationTool: the stage action tool, the object a stage's scripted
// actions ("AnimationTool.SetCameraZoom" and the others) are called on by
// name; each acts on the running game and does nothing without one.
//
// This is its least form: only the actions the built-in stages call.
// Two-value texts are "a:b"; a text without a colon, or an unreadable
// number, does nothing.
#include <string>

#include "engine/core/Component.h"

class AnimationTool : public engine::Component {
  ENGINE_COMPONENT(AnimationTool)

 public:
  // Registers each action as "AnimationTool.<Action>" with its argument kind.
  static void RegisterActions();

  // "zoom:seconds": eases the camera to its base size ÷ (zoom + 1); a zoom
  // that gives no finite size above 0 is refused with a warning.
  void SetCameraZoom(const std::string& text);
  // "stage:camera": each side a duration and a strength ("0.3,0.02"),
  // either side may be empty.
  void ScreenShakePosition(const std::string& text);
  // A loss is scaled by the player's damage ratio (whole points); a gain is
  // not. The health never goes below -1.
  void ChangeMainPlayerHealth(int amount);
};
