#pragma once
// SkeletalCharacter: a stage character drawn as a skeleton instead of a
// sprite. Every trigger, float, lane, swap, idle-speed, clip and voice rule
// is Character's (these operations call Character's own); only the looks
// differ: colour and alpha are the whole skeleton's, the sorting order and
// the bounds-based points (centre, bottom, left, right) come from the
// skeleton's mesh renderer. The top point keeps Character's sprite rule, so
// without a sprite it is the character's own world position.
//
// Colour: a sing, a long-note start and a beat give the skeleton the base
// colour; a miss gives it colorChangeWhenMiss with that colour's own alpha
// (not the base alpha, as a sprite character keeps); SetColor applies its
// key at once, its fade time unused. Nothing fades on a skeleton.
//
// Life: the creation step makes a white base key when none is set and finds
// the mesh renderer on the own object; before the first frame it finds the
// skeleton animation there, draws the mesh only while the "ISSHOWCHAR"
// switch is above 0 (the character still animates) and applies the base
// colour. Until then colour and alpha writes do nothing and GetAlpha answers
// the base key's alpha. Without a mesh renderer the sorting order is 0,
// SetSortingOrder does nothing and the bounds-based points are the
// character's own world position.
//
// Each Sing not locked by a named clip writes the debug line
// "Call Sing :: " + the lane it was given, the inner call of a lane
// fallback too.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/Character.h"

class SkeletalCharacter : public Character {
  ENGINE_COMPONENT(SkeletalCharacter)

 public:
  // --- Character's operations this one overrides, in their slot order ------
  void SingLongStart(int lane) override;
  float GetAlpha() const override;
  void SetAlpha(float alpha) override;
  void Sing(int lane) override;
  void SetSortingOrder(int order) override;
  int GetSortingOrder() const override;
  void MissNote(int lane) override;
  engine::Vec3 GetBottomPosition() const override;
  void Awake() override;
  void Idle(int bpm) override;
  engine::Vec3 GetCenterPosition() const override;
  void SetColor(std::shared_ptr<KovraColor> key) override;
  engine::Vec3 GetLeftPosition() const override;
  engine::Vec3 GetRightPosition() const override;
  // --- end of the overridden operations ------------------------------------

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  engine::SkeletonAnimation* skeletonAnimator() const { return skeletonAnimator_.get(); }
  // The posed skeleton; none before the first frame or without a skeleton
  // animation that has its data.
  engine::Skeleton* skeleton() const { return skeletonAnimator_ ? skeletonAnimator_->skeleton() : nullptr; }
  engine::MeshRenderer* meshRenderer() const { return meshRenderer_.get(); }

 private:
  void SetSkeletonColor(engine::Color colour);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimator_;
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};
