#pragma once
// AnimationClipTrigger: a trigger action that starts clip animations (engine
// animators): each started animator plays its controller's default state of
// every layer from the start. `numAnimationRandom` 0 or less starts every
// entry; 1 or more starts that many distinct entries chosen at random (from
// RandomUtil's shared generator), and the count actually taken is stored
// back. Empty or destroyed entries are skipped, also among the chosen ones
// (they are not replaced by another).
#include <vector>

#include "engine/core/Ref.h"
#include "ui/DoTrigger.h"

namespace engine {
class Animator;
}

class AnimationClipTrigger : public DoTrigger {
  ENGINE_COMPONENT(AnimationClipTrigger)

 public:
  std::vector<engine::Ref<engine::Animator>> animations;
  int numAnimationRandom = 0;

  void Trigger() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void TriggerAll();
  void TriggerRandom();
  static void Play(engine::Animator* animation);
};
