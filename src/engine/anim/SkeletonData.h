#pragma once
// SkeletonData: the shared, read-only description of a 2D skeleton — bones,
// slots, skins of region attachments and animations — that Skeleton
// instances pose.
//
// Space: y up, angles in degrees counter-clockwise, one unit = one world unit
// of the object that draws the skeleton. A bone's local transform is
// translate(x, y) * rotate(rotation) * scale(scaleX, scaleY) in its parent's
// space; root bones are in skeleton (object) space.
//
// JSON form:
//   {"bones": [{"name": "root"},
//              {"name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "body", "bone": "root", "color": [1, 1, 1, 1], "attachment": "body"},
//              {"name": "hand", "bone": "arm", "attachment": "hand"}],
//    "skins": {"default": {"body": {"body": {"sprite": "body", "width": 1, "height": 2}},
//                          "hand": {"hand": {"sprite": "atlas", "region": [0, 0, 32, 32],
//                                            "x": 0.5, "rotation": 90, "width": 0.3, "height": 0.3}}},
//              "blue": {"body": {"body": {"sprite": "bodyBlue", "color": "#8080FF"}}}},
//    "animations": {"Idle": {"duration": 1,
//       "bones": {"arm": {"translate": [{"time": 0, "x": 1, "y": 0}, {"time": 1, "x": 1, "y": 2}],
//                         "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 45}],
//                         "scale": [{"time": 0, "x": 1, "y": 1}]}},
//       "slots": {"body": {"color": [{"time": 0, "color": [1, 1, 1, 1]}],
//                          "attachment": [{"time": 0.5, "name": null}]}}}}}
// Bones list parents before children; slots are listed in draw order (first
// drawn first). A region attachment is a rectangle of `width` x `height`
// (default: its sprite's size) centred on (x, y) in its bone's space, turned
// by `rotation` and scaled by scaleX / scaleY; it shows a sprite (by name,
// through the skeleton animation's sprite lookup), or the pixel `region`
// (x, y from the bottom-left, as sprite rects count) of that sprite's
// texture; without "sprite" it draws untextured in its colour.
// Animation keys are absolute local values (not offsets from the setup
// pose), interpolated linearly (angles as written, no shortest-way turn);
// slot attachment keys hold until the next key, a null name hides the slot.
// An animation without "duration" lasts until its last key.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // setup attachment name, empty for none
};

struct RegionAttachment {
  std::string name;
  std::string sprite;  // empty: untextured
  bool hasRegion = false;
  Rect region;         // pixels of the sprite's texture, bottom-left origin
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = -1, height = -1;  // negative: the sprite's size
  Color color = Color::White();
};

struct Skin {
  std::string name;
  // slot index -> attachment name -> attachment
  std::map<int, std::map<std::string, RegionAttachment, std::less<>>> attachments;

  const RegionAttachment* Find(int slot, std::string_view attachmentName) const;
};

struct BoneTimeline {
  int bone = 0;
  FloatCurve x, y, rotation, scaleX, scaleY;  // an empty curve leaves the channel alone
};

struct SlotTimeline {
  int slot = 0;
  FloatCurve r, g, b, a;                 // empty: colour left alone
  StepCurve<std::string> attachment;     // empty: attachment left alone; "" hides
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

class SkeletonData {
 public:
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<Skin>& skins() const { return skins_; }
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Skin* defaultSkin() const { return FindSkin("default"); }
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

  // Loaders. On bad data they return nullptr, put the reason in `error` and log it.
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  static std::shared_ptr<SkeletonData> FromString(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<SkeletonData> LoadFile(const std::string& path, std::string* error = nullptr);

 private:
  friend class SkeletonDataReader;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;
  std::vector<SkeletonAnimationData> animations_;
};

// Resources::Load<SkeletonData>("Characters/hero") reads content/Characters/hero.json.
template <>
struct ResourceLoader<SkeletonData> {
  static std::shared_ptr<SkeletonData> Load(const std::string& path);
};

}  // namespace engine
