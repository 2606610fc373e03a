/*
 * Plays clips by asking the animator, looked up once in Awake, for the state bearing the clip's
 * name.
 */
#include "gameplay/AnimationController.h"

#include <random>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "util/RandomUtil.h"

void AnimationController::Awake() { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void AnimationController::PlayAnimation(const engine::AnimationClip& clip) {
  if (animator) animator->Play(clip.name());
}

void AnimationController::PlayRandomAnimation() {
  if (animationClips.empty()) return;
  // Both bounds are inclusive; the empty check above keeps size() - 1 from wrapping.
  std::uniform_int_distribution<size_t> pick(0, animationClips.size() - 1);
  if (const auto& clip = animationClips[pick(RandomUtil::Generator())]) PlayAnimation(*clip);
}
