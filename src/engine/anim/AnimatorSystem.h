#pragma once
// AnimatorSystem: the per-world service that steps animators, then skeleton
// animations, once per frame in the PostLateUpdate stage (order 10, after
// tweens at order 0), on scaled time (Time::deltaTime).
//
// Animators and skeleton animations join while enabled on an active object
// (their OnEnable / OnDisable). Each step works on a copy of the lists, so an
// event that enables, disables or destroys others is safe; a member that
// left during the step, or died, is skipped.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class SkeletonAnimation;

class AnimatorSystem : public WorldService {
 public:
  static constexpr int kStageOrder = 10;

  explicit AnimatorSystem(World& world);
  ~AnimatorSystem() override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(SkeletonAnimation* skeleton);
  void Remove(SkeletonAnimation* skeleton);

  // Runs one frame's step by `deltaTime` (the stage hook passes Time::deltaTime).
  void Step(float deltaTime);

  size_t animatorCount() const { return animators_.size(); }

  // An animator was made or has gone, shown or not: the lists keep room
  // for every animator that exists.
  void AnimatorMade();
  void AnimatorGone() {
    if (made_ > 0) --made_;
  }

 private:
  World& world_;
  Subscription hook_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<SkeletonAnimation>> skeletons_;
  // The step's copies, refilled in place so a frame allocates nothing.
  std::vector<Ref<Animator>> stepAnimators_;
  std::vector<Ref<SkeletonAnimation>> stepSkeletons_;
  size_t made_ = 0;
};

}  // namespace engine
