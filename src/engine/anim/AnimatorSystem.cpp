/*
 * Keeps the lists of playing animators and skeleton animations and updates them from a world stage
 * hook. Step drops dead references, copies each list and walks the copy, while Add and Remove
 * change only the lists themselves. AnimatorMade grows list and copy together, ahead of the step
 * that needs the room.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// `step` is the copy of `list` a step walks: it gets the list's room, so a
// step after an animator comes into play allocates nothing.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, std::vector<Ref<T>>& step, T* item) {
  if (!item) return;
  Ref<T> ref(item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
  if (step.capacity() < list.capacity()) step.reserve(list.capacity());
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  // References that have died are swept out in the same pass.
  Ref<T> ref(item);
  std::erase_if(list, [&](const Ref<T>& r) { return r == ref || !r; });
}
}  // namespace

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::PostLateUpdate, [this] { Step(Time::deltaTime()); }, kStageOrder);
}

// The hook captures `this`, so it is dropped before the lists are destroyed.
AnimatorSystem::~AnimatorSystem() { hook_.reset(); }

void AnimatorSystem::AnimatorMade() {
  ++made_;
  if (animators_.capacity() >= made_) return;
  // Doubling keeps regrowth rare: with room for 8, a ninth animator asks for max(9, 16) = 16.
  const size_t room = std::max(made_, 2 * animators_.capacity());
  animators_.reserve(room);
  stepAnimators_.reserve(room);
}

void AnimatorSystem::Add(Animator* animator) { AddOnce(animators_, stepAnimators_, animator); }
void AnimatorSystem::Remove(Animator* animator) { RemoveFrom(animators_, animator); }
void AnimatorSystem::Add(SkeletonAnimation* skeleton) { AddOnce(skeletons_, stepSkeletons_, skeleton); }
void AnimatorSystem::Remove(SkeletonAnimation* skeleton) { RemoveFrom(skeletons_, skeleton); }

void AnimatorSystem::Step(float deltaTime) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& r) { return !r; });
  stepAnimators_.assign(animators_.begin(), animators_.end());
  // Update may add or remove members, which would invalidate iterators into animators_. An
  // animator added meanwhile waits for the next step.
  for (const Ref<Animator>& a : stepAnimators_)
    if (Animator* animator = a.get(); animator && animator->isActiveAndEnabled()) animator->Update(deltaTime);
  // Skeletons follow the states their animators have just reached.
  stepSkeletons_.assign(skeletons_.begin(), skeletons_.end());
  // This copy is taken after the animators ran, so a skeleton they enabled is updated in the same
  // step.
  for (const Ref<SkeletonAnimation>& s : stepSkeletons_)
    if (SkeletonAnimation* skeleton = s.get(); skeleton && skeleton->isActiveAndEnabled()) skeleton->Update(deltaTime);
}

}  // namespace engine
