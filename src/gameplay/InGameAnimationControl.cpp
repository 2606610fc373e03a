/*
 * Looks up an object's control and attaches one if missing, so later calls reach the same flags.
 */
#include "gameplay/InGameAnimationControl.h"

#include "engine/core/GameObject.h"

InGameAnimationControl& InGameAnimationControl::On(engine::GameObject& animation) {
  auto* control = animation.GetComponent<InGameAnimationControl>();
  return control ? *control : *animation.AddComponent<InGameAnimationControl>();
}
