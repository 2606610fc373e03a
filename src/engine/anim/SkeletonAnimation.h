#pragma once
// SkeletonAnimation: poses a Skeleton each frame and fills the MeshRenderer
// of its object (one is added when missing) with the region attachments'
// quads, in slot draw order.
//
// Which animation plays: with an Animator on the same object, the skeleton
// animation named like the animator's current base-layer state, at the
// state's time (normalised time * state length, so the state's speed and
// speed parameter apply); a state without an animation of its name shows the
// setup pose. Without an Animator, `animationName` on its own clock. Either
// way the time is multiplied by `timeScale` and wraps over the animation's
// duration when `loop` is on (else it holds the last frame).
//
// The world's AnimatorSystem steps it right after the animators, so it shows
// the state the animator reached in the same frame. Refresh() poses at once
// without moving time (after Animator::Play, SetSkin or a colour change
// outside the frame loop).
//
// Vertex colours are skeleton colour * slot colour * attachment colour; the
// MeshRenderer's own colour and material still multiply them when drawn.
// Sprite names resolve through the sprite lookup, or Resources::Load<Sprite>
// when none is set; a name that resolves to nothing draws nothing and is
// logged once.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPoser.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class MeshRenderer;
class Sprite;

class SkeletonAnimation : public Component {
  ENGINE_COMPONENT(SkeletonAnimation)

 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  // A new skeleton in its setup pose (skin and colour carried over).
  void set_skeletonData(std::shared_ptr<const SkeletonData> data);
  // nullptr without data.
  Skeleton* skeleton() { return data_ ? &skeleton_ : nullptr; }
  const Skeleton* skeleton() const { return data_ ? &skeleton_ : nullptr; }

  // The colour of the whole skeleton.
  Color color() const { return skeleton_.color; }
  void set_color(Color c) { skeleton_.color = c; }
  bool SetSkin(std::string_view skinName);

  float timeScale = 1;
  bool loop = true;
  // Played when no Animator is on the object.
  std::string animationName;
  // Starts `name` from 0 on the component's own clock.
  void SetAnimation(std::string name, bool loopIt = true);

  // The animation posed last ("" for the setup pose) and its time in seconds.
  const std::string& currentAnimation() const { return current_; }
  float currentTime() const { return currentTime_; }

  void SetSpriteLookup(SpriteLookup lookup);
  void SetSprites(std::map<std::string, std::shared_ptr<Sprite>> sprites);

  using Component::Update;
  // Moves the own clock by `deltaTime`, poses and fills the mesh.
  void Update(float deltaTime);
  // Poses and fills the mesh without moving time.
  void Refresh();

  // Drawn region quads: in the object's local space, and in world space.
  Rect localBounds() const { return localBounds_; }
  Rect bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pose();
  void FillMesh();
  std::shared_ptr<Sprite> RegionSprite(const RegionAttachment& region);

  std::shared_ptr<const SkeletonData> data_;
  Skeleton skeleton_;
  double ownTime_ = 0;
  std::string current_;
  // The animator's state, read each frame into texts that keep their storage.
  AnimatorStateInfo playing_;
  float currentTime_ = 0;
  Rect localBounds_;
  SpriteLookup spriteLookup_;
  // Per attachment (by address in the shared data): its sprite, or nullptr
  // once it was found missing.
  std::unordered_map<const RegionAttachment*, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
