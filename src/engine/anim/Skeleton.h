#pragma once
// Skeleton: one posable instance of a SkeletonData — the current local
// values of each bone, the colour and attachment of each slot, the skin, and
// the colour of the whole skeleton that multiplies every slot's.
//
// Posing a frame: SetToSetupPose (or keep the last pose), Apply an animation
// at a time (only the channels it keys change), then UpdateWorldTransform
// (parents before children, as the data lists them).
// Attachments are looked up by name in the current skin, then in the
// "default" skin.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BoneMatrix.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

struct Bone {
  int data = 0;  // index into SkeletonData::bones()
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  BoneMatrix world;  // bone space -> skeleton space, after UpdateWorldTransform

  Vec2 worldPosition() const { return world.translation(); }
  float worldRotation() const { return world.rotation(); }
};

struct Slot {
  int data = 0;  // index into SkeletonData::slots()
  Color color = Color::White();
  std::string attachment;  // empty: nothing shown
};

class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  // In draw order.
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Multiplies every slot's colour when drawn.
  Color color = Color::White();

  // Changes the skin; "" or "default" leaves only the default skin. An
  // unknown name changes nothing and returns false.
  bool SetSkin(std::string_view name);
  const std::string& skinName() const { return skinName_; }

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Writes the channels `animation` keys at `time` (seconds, not wrapped).
  void Apply(const SkeletonAnimationData& animation, float time);
  void UpdateWorldTransform();

  const RegionAttachment* GetAttachment(int slot, std::string_view attachmentName) const;
  // The attachment a slot shows now, or nullptr.
  const RegionAttachment* AttachmentOf(int slot) const;
  // Corners (bl, tl, tr, br) of a region of `size` in skeleton space.
  void RegionCorners(int slot, const RegionAttachment& region, Vec2 size, Vec2 out[4]) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;  // points into data_, kept alive with it
  std::string skinName_;
};

}  // namespace engine
