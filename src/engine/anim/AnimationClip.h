#pragma once
// AnimationClip: keyed values on objects below an animator, and events.
//
// Curves bind to a child path relative to the animator's object ("" is the
// object itself, "a/b" a grandchild) and a property:
//   position.x|y|z        local position (Transform)
//   anchoredPosition.x|y  RectTransform layout position
//   sizeDelta.x|y         RectTransform size
//   rotation.x|y|z        local Euler angles in degrees (z turns the 2D plane)
//   scale.x|y|z           local scale
//   color.r|g|b|a         colour of a SpriteRenderer or a UI graphic
//   sprite                sprite of a SpriteRenderer or an Image (step keys:
//                         names resolved through the animator's sprite lookup)
//   active                the object's active flag (step keys)
// Float curves interpolate linearly; sprite and active keys hold until the
// next key. A colour or sprite curve may name its drawable with "component":
// "SpriteRenderer", "Image" or (colour only) "Graphic" for any UI graphic
// (Image, RawImage, Text). Without it the SpriteRenderer is used when the
// object has one, else the Image (sprite) or UI graphic (colour).
//
// JSON form (keys as [time, value] pairs or {"time": t, "value": v}):
//   {"name": "Idle", "length": 1, "loop": true,
//    "curves": [{"path": "arm", "property": "position", "keys": [[0, [0, 0]], [1, [2, 1]]]},
//               {"property": "rotation", "keys": [[0, 0], [1, 90]]},
//               {"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, "#FF000080"]]},
//               {"property": "alpha", "keys": [[0, 1], [1, 0]]},
//               {"property": "sprite", "component": "Image", "keys": [[0, "idle0"], [0.5, "idle1"]]},
//               {"path": "fx", "property": "active", "keys": [[0, false], [0.5, true]]}],
//    "events": [{"time": 0.25, "function": "Actor.Step"},
//               {"time": 0.5, "function": "Actor.Say", "text": "hi"}]}
// "position", "scale", "anchoredPosition" and "sizeDelta" take [x, y] or
// [x, y, z] values and become one curve per component; "rotation" alone is
// rotation.z; "color" takes a colour and becomes four curves; "alpha" is
// color.a. An event takes at most one of "int", "float", "text", "object"
// (a child path) or "asset" (a name). Without "length" the clip lasts until
// its last key or event.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Resources.h"

namespace engine {

enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  AnchoredX, AnchoredY,
  SizeDeltaX, SizeDeltaY,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, ColorA,
};

// Which drawable a colour or sprite curve writes.
enum class ClipDrawable { Auto, SpriteRenderer, Image, Graphic };

struct ClipFloatCurve {
  std::string path;
  ClipProperty property = ClipProperty::PositionX;
  ClipDrawable drawable = ClipDrawable::Auto;
  FloatCurve curve;
};

struct ClipSpriteCurve {
  std::string path;
  ClipDrawable drawable = ClipDrawable::Auto;
  StepCurve<std::string> curve;
};

struct ClipActiveCurve {
  std::string path;
  StepCurve<bool> curve;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "", float length = 0, bool loop = false)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Seconds of one pass.
  float length() const { return length_; }
  void set_length(float seconds) { length_ = seconds; }
  bool isLooping() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  void AddFloatCurve(ClipFloatCurve curve) { floatCurves_.push_back(std::move(curve)); }
  void AddSpriteCurve(ClipSpriteCurve curve) { spriteCurves_.push_back(std::move(curve)); }
  void AddActiveCurve(ClipActiveCurve curve) { activeCurves_.push_back(std::move(curve)); }
  // Kept in time order; events at the same time keep the order they were added.
  void AddEvent(AnimationEvent event);

  const std::vector<ClipFloatCurve>& floatCurves() const { return floatCurves_; }
  const std::vector<ClipSpriteCurve>& spriteCurves() const { return spriteCurves_; }
  const std::vector<ClipActiveCurve>& activeCurves() const { return activeCurves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // The latest key or event time: the length a clip gets when none is given.
  float lastKeyTime() const;

  // Loaders. On bad data they return nullptr, put the reason in `error` and log it.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  static std::shared_ptr<AnimationClip> FromString(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<AnimationClip> LoadFile(const std::string& path, std::string* error = nullptr);

  // Builds a clip from an already parsed document; throws animjson::AnimDataError.
  // The controller loader uses it for the clips it embeds.
  static std::shared_ptr<AnimationClip> Build(const nlohmann::json& json);

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<ClipFloatCurve> floatCurves_;
  std::vector<ClipSpriteCurve> spriteCurves_;
  std::vector<ClipActiveCurve> activeCurves_;
  std::vector<AnimationEvent> events_;
};

// Resources::Load<AnimationClip>("Anim/Hero/Idle") reads content/Anim/Hero/Idle.json.
template <>
struct ResourceLoader<AnimationClip> {
  static std::shared_ptr<AnimationClip> Load(const std::string& path);
};

}  // namespace engine
