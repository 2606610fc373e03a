/*
 * Turns a clock or an animator's state into a pose, and the pose into coloured quads. Refresh runs
 * Pose and then FillMesh; Update does the same after moving the component's own clock. Pose
 * settles which animation and time apply, and FillMesh rebuilds the mesh from the posed slots,
 * measuring the local bounds on the way. Sprites are cached by attachment address, so the cache is
 * emptied when the data or the lookup changes.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { set_skeletonData(std::move(data)); }

void SkeletonAnimation::set_skeletonData(std::shared_ptr<const SkeletonData> data) {
  // Colour and skin are saved before the skeleton is replaced. The skin travels by name because
  // its pointer belongs to the old data; if the new data has no such skin, the default one stays.
  Color color = skeleton_.color;
  std::string skin = skeleton_.skinName();
  data_ = std::move(data);
  skeleton_ = Skeleton(data_);
  skeleton_.color = color;
  if (!skin.empty()) skeleton_.SetSkin(skin);
  // The keys are addresses inside the old data, which new data could reuse after the old is freed.
  sprites_.clear();
}

bool SkeletonAnimation::SetSkin(std::string_view skinName) {
  if (!data_) return false;
  if (skeleton_.SetSkin(skinName)) return true;
  Log::Warning("SkeletonAnimation: no skin named '" + std::string(skinName) + "'");
  return false;
}

// Only sets the fields; the pose and mesh change at the next Update or Refresh.
void SkeletonAnimation::SetAnimation(std::string name, bool loopIt) {
  animationName = std::move(name);
  loop = loopIt;
  ownTime_ = 0;
}

void SkeletonAnimation::SetSpriteLookup(SpriteLookup lookup) {
  spriteLookup_ = std::move(lookup);
  // This drops remembered misses too, so names that failed before are tried again.
  sprites_.clear();
}

void SkeletonAnimation::SetSprites(std::map<std::string, std::shared_ptr<Sprite>> sprites) {
  // Copies of the lambda share this one table instead of each copying the map.
  auto table = std::make_shared<const std::map<std::string, std::shared_ptr<Sprite>>>(std::move(sprites));
  SetSpriteLookup([table](const std::string& name) -> std::shared_ptr<Sprite> {
    auto it = table->find(name);
    return it == table->end() ? nullptr : it->second;
  });
}

void SkeletonAnimation::Update(float deltaTime) {
  // The clock also runs while an Animator decides the pose. It is a double so that small steps
  // still count after a long run.
  ownTime_ += double(deltaTime);
  Refresh();
}

void SkeletonAnimation::Refresh() {
  if (!data_) return;
  Pose();
  FillMesh();
}

void SkeletonAnimation::Pose() {
  const std::string* name = &animationName;
  double time = ownTime_;
  const Animator* animator = GetComponent<Animator>();
  // An Animator without a controller counts as no Animator, and the own clock is used.
  if (animator && animator->runtimeAnimatorController()) {
    animator->GetCurrentAnimatorStateInfo(0, playing_);
    name = &playing_.name;
    // A state 2 seconds long at normalised time 1.5 gives 3 seconds; the wrapping comes later.
    time = double(playing_.normalizedTime) * double(playing_.length);
  }
  time *= double(timeScale);

  // Starting from the setup pose each time keeps channels of the previous animation from lingering
  // when the new one does not key them. It also overwrites changes made to bones or slots from
  // outside.
  skeleton_.SetToSetupPose();
  const SkeletonAnimationData* animation = name->empty() ? nullptr : data_->FindAnimation(*name);
  if (animation) {
    current_ = *name;
  } else {
    current_.clear();
  }
  currentTime_ = 0;
  if (animation) {
    double duration = animation->duration;
    // For a duration of 1, time 2.5 becomes 0.5 when looping and 1 when not; negative times become
    // 0 either way. A duration of 0 skips this, as fmod by zero gives no usable time.
    if (duration > 0) time = loop ? std::fmod(std::max(0.0, time), duration) : std::clamp(time, 0.0, duration);
    currentTime_ = float(time);
    skeleton_.Apply(*animation, currentTime_);
  }
  skeleton_.UpdateWorldTransform();
}

std::shared_ptr<Sprite> SkeletonAnimation::RegionSprite(const RegionAttachment& region) {
  auto it = sprites_.find(&region);
  // The cached value may be null, which marks a known miss and avoids a second lookup and warning.
  if (it != sprites_.end()) return it->second;
  std::shared_ptr<Sprite> sprite = spriteLookup_ ? spriteLookup_(region.sprite) : Resources::Load<Sprite>(region.sprite);
  if (!sprite) {
    Log::Warning("SkeletonAnimation: no sprite named '" + region.sprite + "' for attachment '" + region.name + "'");
  } else if (region.hasRegion) {
    // The named sprite supplies only its texture and pixels per unit here; the attachment's region
    // replaces its rectangle.
    sprite = Sprite::Create(sprite->texture(), region.region, {0.5f, 0.5f}, sprite->pixelsPerUnit());
  }
  sprites_.emplace(&region, sprite);
  return sprite;
}

void SkeletonAnimation::FillMesh() {
  GameObject* go = gameObject();
  if (!go) return;
  MeshRenderer* mesh = go->GetComponent<MeshRenderer>();
  if (!mesh) mesh = go->AddComponent<MeshRenderer>();
  mesh->Clear();
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const auto& slots = skeleton_.slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const RegionAttachment* region = skeleton_.AttachmentOf(int(i));
    if (!region) continue;
    std::shared_ptr<Sprite> sprite;
    if (!region->sprite.empty()) {
      sprite = RegionSprite(*region);
      // A named sprite that is missing skips the slot, while an empty name goes on with a null
      // sprite and draws plain colour.
      if (!sprite) continue;
    }
    Vec2 size(region->width, region->height);
    if (sprite) {
      // Each axis falls back by itself: width 2 and height -1 with a 1 x 3 sprite give 2 x 3.
      if (size.x < 0) size.x = sprite->size().x;
      if (size.y < 0) size.y = sprite->size().y;
    }
    Vec2 corners[4];
    skeleton_.RegionCorners(int(i), *region, size, corners);
    Color c = skeleton_.color * slots[i].color * region->color;
    std::shared_ptr<Texture2D> texture = sprite ? sprite->texture() : nullptr;
    // Neighbouring slots on one texture share a part.
    if (mesh->parts.empty() || mesh->parts.back().texture != texture) mesh->AddPart(texture);
    mesh->AddQuad(mesh->parts.back(), corners, sprite ? sprite->uvRect() : Rect(0, 0, 1, 1), c);
    for (const Vec2& p : corners) {
      // The first corner seeds the box; starting from zeros would stretch it to the origin. With
      // nothing drawn, the bounds stay an empty rectangle at the origin.
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  localBounds_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

// Boxes the four transformed corners of the local bounds, so a turned object may get a larger box
// than its quads fill: a unit square turned 45 degrees gives about 1.41 x 1.41. It reflects the
// last FillMesh.
Rect SkeletonAnimation::bounds() const {
  const Transform* t = transform();
  if (!t) return localBounds_;
  const Rect& r = localBounds_;
  Vec3 corners[4] = {t->TransformPoint({r.x, r.y}), t->TransformPoint({r.x, r.yMax()}),
                     t->TransformPoint({r.xMax(), r.yMax()}), t->TransformPoint({r.xMax(), r.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec3& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void SkeletonAnimation::OnEnable() {
  if (World* w = world()) w->Service<AnimatorSystem>().Add(this);
  // Fills the mesh at once, without waiting for the system's first step.
  Refresh();
}

void SkeletonAnimation::OnDisable() {
  if (World* w = world())
    if (auto* system = w->FindService<AnimatorSystem>()) system->Remove(this);
}

}  // namespace engine
