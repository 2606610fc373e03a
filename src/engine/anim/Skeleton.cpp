/*
 * Poses one skeleton by copying setup values out of the shared data, overwriting the channels an
 * animation keys, and multiplying local transforms down the bone tree into world matrices. Bones
 * and slots are built parallel to the lists in the data, so one index serves both. RegionCorners
 * reads the world matrices as they stand, so UpdateWorldTransform must run after the last change
 * to a local value. A skeleton built without data has no bones or slots, and its name lookups
 * return null.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  bones_.resize(data_->bones().size());
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = int(i);
  slots_.resize(data_->slots().size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = int(i);
  SetToSetupPose();
  UpdateWorldTransform();
}

// The pointer leads into bones_, so it dangles once this skeleton is destroyed or assigned over.
Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_ ? data_->FindBone(name) : -1;
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_ ? data_->FindSlot(name) : -1;
  return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
  if (!data_) return false;
  // A null skin_ sends lookups straight to the default skin, so this succeeds even if the data has
  // no skin of that name.
  if (name.empty() || name == "default") {
    skin_ = nullptr;
    skinName_.clear();
    return true;
  }
  const Skin* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  skinName_ = std::string(name);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// Resets local values only; bone.world keeps the old pose until UpdateWorldTransform runs.
void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) {
    const BoneData& d = data_->bones()[bone.data];
    bone.x = d.x;
    bone.y = d.y;
    bone.rotation = d.rotation;
    bone.scaleX = d.scaleX;
    bone.scaleY = d.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots_) {
    const SlotData& d = data_->slots()[slot.data];
    slot.color = d.color;
    slot.attachment = d.attachment;
  }
}

void Skeleton::Apply(const SkeletonAnimationData& animation, float time) {
  for (const BoneTimeline& line : animation.bones) {
    // The animation may come from other data than this skeleton's, so an index that does not fit
    // is skipped.
    if (line.bone < 0 || line.bone >= int(bones_.size())) continue;
    Bone& bone = bones_[line.bone];
    if (!line.x.empty()) bone.x = line.x.Evaluate(time);
    if (!line.y.empty()) bone.y = line.y.Evaluate(time);
    if (!line.rotation.empty()) bone.rotation = line.rotation.Evaluate(time);
    if (!line.scaleX.empty()) bone.scaleX = line.scaleX.Evaluate(time);
    if (!line.scaleY.empty()) bone.scaleY = line.scaleY.Evaluate(time);
  }
  for (const SlotTimeline& line : animation.slots) {
    if (line.slot < 0 || line.slot >= int(slots_.size())) continue;
    Slot& slot = slots_[line.slot];
    // Testing r is enough, because the reader adds each colour key to all four curves at once.
    if (!line.r.empty()) slot.color = Color(line.r.Evaluate(time), line.g.Evaluate(time), line.b.Evaluate(time), line.a.Evaluate(time));
    if (!line.attachment.empty()) slot.attachment = line.attachment.Evaluate(time);
  }
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& bone : bones_) {
    BoneMatrix local = BoneMatrix::FromTRS(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
    // With a parent at x 2 turned 90 degrees, a child at local x 1 lands at (2, 1) in skeleton
    // space.
    int parent = data_->bones()[bone.data].parent;
    // Parents come first in the data, so theirs is already up to date.
    bone.world = parent >= 0 ? bones_[parent].world * local : local;
  }
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
  if (!data_ || attachmentName.empty()) return nullptr;
  // A skin may replace only some attachments; a name it lacks for this slot falls through to the
  // default skin.
  if (skin_)
    if (const RegionAttachment* a = skin_->Find(slot, attachmentName)) return a;
  const Skin* fallback = data_->defaultSkin();
  return fallback ? fallback->Find(slot, attachmentName) : nullptr;
}

const RegionAttachment* Skeleton::AttachmentOf(int slot) const {
  if (slot < 0 || slot >= int(slots_.size())) return nullptr;
  return GetAttachment(slot, slots_[slot].attachment);
}

// The slot index is not checked here. The size is a parameter because region.width and
// region.height may be negative, meaning that the sprite decides.
void Skeleton::RegionCorners(int slot, const RegionAttachment& region, Vec2 size, Vec2 out[4]) const {
  const Bone& bone = bones_[data_->slots()[slot].bone];
  BoneMatrix toBone = BoneMatrix::FromTRS(region.x, region.y, region.rotation, region.scaleX, region.scaleY);
  BoneMatrix toSkeleton = bone.world * toBone;
  float hw = size.x / 2, hh = size.y / 2;
  out[0] = toSkeleton.Apply({-hw, -hh});
  out[1] = toSkeleton.Apply({-hw, hh});
  out[2] = toSkeleton.Apply({hw, hh});
  out[3] = toSkeleton.Apply({hw, -hh});
}

}  // namespace engine
