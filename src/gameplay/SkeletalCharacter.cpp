/*
 * Applies Character's singing and idle behaviour to a skeleton. The animation overrides check the
 * clip lock, let Character's code run and then recolour the whole skeleton, while the geometry
 * overrides ask the mesh renderer. Awake must run before Start, which uses the renderer that Awake
 * finds and is the first to make the skeleton reachable for colouring.
 */
#include "gameplay/SkeletalCharacter.h"

#include <string>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void SkeletalCharacter::SetSkeletonColor(engine::Color colour) {
  if (engine::Skeleton* posed = skeleton()) posed->color = colour;
}

void SkeletalCharacter::SingLongStart(int lane) {
  // The base call returns nothing to test, so the lock is checked here too; without it the
  // recolouring below would still happen during a locked clip.
  if (isPlayingAnimation()) return;
  Character::SingLongStart(lane);
  SetSkeletonColor(BaseColor());
}

float SkeletalCharacter::GetAlpha() const {
  if (const engine::Skeleton* posed = skeleton()) return posed->color.a;
  return BaseColor().a;
}

void SkeletalCharacter::SetAlpha(float alpha) {
  // Lasts only until the next full colour write: an unlocked sing or beat puts the base colour's
  // alpha back.
  if (engine::Skeleton* posed = skeleton()) posed->color.a = alpha;
}

void SkeletalCharacter::Sing(int lane) {
  if (isPlayingAnimation()) return;
  engine::Log::Debug("Call Sing :: " + std::to_string(lane));
  // Character's lane fallback retries through this override, so the inner
  // call logs its own lane too.
  Character::Sing(lane);
  SetSkeletonColor(BaseColor());
}

void SkeletalCharacter::SetSortingOrder(int order) {
  if (meshRenderer_) meshRenderer_->sortingOrder = order;
}

int SkeletalCharacter::GetSortingOrder() const { return meshRenderer_ ? meshRenderer_->sortingOrder : 0; }

void SkeletalCharacter::MissNote(int lane) {
  if (isPlayingAnimation()) return;
  Character::MissNote(lane);
  // Set last, so the miss colour stands whatever the base call did to the skeleton.
  SetSkeletonColor(colorChangeWhenMiss);
}

// The two numbers are signed offsets from the centre of the bounds: (0, 0) is the centre, (0, -1)
// the bottom, and left and right use offsetShowCam with opposite signs.
engine::Vec3 SkeletalCharacter::GetBottomPosition() const { return PointOnBounds(meshRenderer_.get(), 0, -1); }

void SkeletalCharacter::Awake() {
  if (!color) color = std::make_shared<KovraColor>();
  meshRenderer_ = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

// Unlike the sing and miss overrides, this builds the beat from Character's helpers and does not
// call Character::Idle.
void SkeletalCharacter::Idle(int bpm) {
  if (isPlayingAnimation()) return;
  SetTriggerIfPresent("Idle");
  SetIdleBpm(static_cast<float>(bpm));
  SetSkeletonColor(BaseColor());
}

engine::Vec3 SkeletalCharacter::GetCenterPosition() const { return PointOnBounds(meshRenderer_.get(), 0, 0); }

void SkeletalCharacter::SetColor(std::shared_ptr<KovraColor> key) {
  if (!key) return;
  // The key is kept even when there is no skeleton to paint yet.
  color = std::move(key);
  SetSkeletonColor(color->ToColor());
}

engine::Vec3 SkeletalCharacter::GetLeftPosition() const { return PointOnBounds(meshRenderer_.get(), -offsetShowCam, 0); }

engine::Vec3 SkeletalCharacter::GetRightPosition() const { return PointOnBounds(meshRenderer_.get(), offsetShowCam, 0); }

void SkeletalCharacter::Start() {
  // Has to come before the colour write below, which reaches the skeleton through this reference.
  skeletonAnimator_ = engine::Ref<engine::SkeletonAnimation>(GetComponent<engine::SkeletonAnimation>());
  if (meshRenderer_) meshRenderer_->set_enabled(GameConstants::ISSHOWCHAR > 0);
  SetSkeletonColor(BaseColor());
}

void SkeletalCharacter::RemapReferences(const engine::CloneMap& map) {
  Character::RemapReferences(map);
  map.Remap(skeletonAnimator_);
  map.Remap(meshRenderer_);
}
