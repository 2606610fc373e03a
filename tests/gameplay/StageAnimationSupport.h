#pragma once
// A stage animation for the tests of animation sequences: an inactive object
// whose animator's one clip lasts a given time, with the control that says
// whether a skip may pass over it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "gameplay/InGameAnimationControl.h"

namespace gameplay_test {

inline engine::GameObject* NewStageAnimation(const std::string& name, float seconds, bool canIgnore,
                                             engine::Transform* parent = nullptr) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  const std::string text = R"({"name": "A", "clips": [{"name": "a", "length": )" + std::to_string(seconds) +
                           R"(}], "states": [{"name": "a"}]})";
  object->AddComponent<engine::Animator>(engine::AnimatorController::FromString(text));
  object->AddComponent<InGameAnimationControl>()->canIgnore = canIgnore;
  object->SetActive(false);
  return object;
}

}  // namespace gameplay_test
