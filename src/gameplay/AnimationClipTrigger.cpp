/*
 * Starts animators at their controllers' default states, either the whole list or a random subset,
 * chosen on each trigger by one count field. Both routes end in Play, which handles missing
 * entries.
 */
#include "gameplay/AnimationClipTrigger.h"

#include "engine/anim/Animator.h"
#include "util/RandomUtil.h"

void AnimationClipTrigger::Trigger() {
  if (numAnimationRandom < 1)
    TriggerAll();
  else
    TriggerRandom();
}

void AnimationClipTrigger::TriggerAll() {
  for (const auto& animation : animations) Play(animation.get());
}

void AnimationClipTrigger::TriggerRandom() {
  const std::vector<engine::Ref<engine::Animator>> chosen = RandomUtil::TakeRandom(animations, numAnimationRandom);
  // Later triggers use this stored count: asking for 5 with 3 entries leaves 3.
  numAnimationRandom = static_cast<int>(chosen.size());
  for (const auto& animation : chosen) Play(animation.get());
}

void AnimationClipTrigger::Play(engine::Animator* animation) {
  if (!animation || !animation->runtimeAnimatorController()) return;
  const auto& layers = animation->runtimeAnimatorController()->layers();
  for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
    const engine::AnimatorLayer& states = layers[layer];
    // A default index outside the layer's states, such as -1, skips that layer only.
    if (states.defaultState < 0 || states.defaultState >= static_cast<int>(states.states.size())) continue;
    animation->Play(states.states[states.defaultState].name, layer, 0);
  }
}

void AnimationClipTrigger::RemapReferences(const engine::CloneMap& map) {
  for (auto& animation : animations) map.Remap(animation);
}
