#pragma once
// AnimationController: plays a chosen or a random clip on its decoration's
// animator, switching to the state named after the clip (each clip has a
// state of its name). The random pick is uniform over `animationClips` from
// the shared random source, so the same clip can come twice in a row; an
// empty list does nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

class AnimationController : public engine::Component {
  ENGINE_COMPONENT(AnimationController)

 public:
  engine::Ref<engine::Animator> animator;
  std::vector<std::shared_ptr<engine::AnimationClip>> animationClips;

  void Awake() override;
  void PlayAnimation(const engine::AnimationClip& clip);
  void PlayRandomAnimation();
};
