/*
 * Evaluates a clip's curves at one time and writes the results to transforms, colors, sprites and
 * active flags. Pose finds each curve's object with Resolve and each sprite with FindSprite, and
 * both answer from maps kept between poses. KnowPaths and LookUpSprites fill those maps during
 * setup, so that later poses mostly read them. A target that lacks the object or component is
 * passed over without stopping the rest of the clip.
 */
#include "engine/anim/ClipPoser.h"

#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
// Anything but R, G or B yields alpha, so callers must pass a color property, as WriteFloat does.
float& Channel(Color& c, ClipProperty p) {
  switch (p) {
    case ClipProperty::ColorR: return c.r;
    case ClipProperty::ColorG: return c.g;
    case ClipProperty::ColorB: return c.b;
    default: return c.a;
  }
}

// The pointer leads into the component itself, so writing through it changes what is drawn. A
// drawable that names neither Image nor Graphic tries the SpriteRenderer first, and SpriteRenderer
// alone stops there instead of falling back to Graphic.
Color* ColorOf(GameObject& go, ClipDrawable drawable) {
  if (drawable != ClipDrawable::Image && drawable != ClipDrawable::Graphic)
    if (auto* sr = go.GetComponent<SpriteRenderer>()) return &sr->color;
  if (drawable == ClipDrawable::SpriteRenderer) return nullptr;
  if (drawable == ClipDrawable::Image) {
    auto* image = go.GetComponent<Image>();
    return image ? &image->color : nullptr;
  }
  auto* graphic = go.GetComponent<Graphic>();
  return graphic ? &graphic->color : nullptr;
}

std::shared_ptr<Sprite>* SpriteOf(GameObject& go, ClipDrawable drawable) {
  if (drawable != ClipDrawable::Image)
    if (auto* sr = go.GetComponent<SpriteRenderer>()) return &sr->sprite;
  if (drawable == ClipDrawable::SpriteRenderer) return nullptr;
  auto* image = go.GetComponent<Image>();
  return image ? &image->sprite : nullptr;
}

// Each curve drives a single component, so the current value is read, one axis replaced and the
// whole written back; the other axes keep what they had.
void WriteFloat(GameObject& go, const ClipFloatCurve& c, float v) {
  Transform* t = go.transform();
  auto setAxis = [](Vec3 value, int axis, float v) {
    (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v;
    return value;
  };
  switch (c.property) {
    case ClipProperty::PositionX:
    case ClipProperty::PositionY:
    case ClipProperty::PositionZ:
      // The axis is the distance from the X property: PositionZ gives 2, hence z. This needs X, Y
      // and Z to stay consecutive in ClipProperty, as do the rotation and scale cases.
      t->set_localPosition(setAxis(t->localPosition(), int(c.property) - int(ClipProperty::PositionX), v));
      return;
    case ClipProperty::RotationX:
    case ClipProperty::RotationY:
    case ClipProperty::RotationZ:
      t->set_localEulerAngles(setAxis(t->localEulerAngles(), int(c.property) - int(ClipProperty::RotationX), v));
      return;
    case ClipProperty::ScaleX:
    case ClipProperty::ScaleY:
    case ClipProperty::ScaleZ:
      t->set_localScale(setAxis(t->localScale(), int(c.property) - int(ClipProperty::ScaleX), v));
      return;
    case ClipProperty::AnchoredX:
    case ClipProperty::AnchoredY:
    case ClipProperty::SizeDeltaX:
    case ClipProperty::SizeDeltaY: {
      auto* rt = go.rectTransform();
      if (!rt) return;
      bool x = c.property == ClipProperty::AnchoredX || c.property == ClipProperty::SizeDeltaX;
      bool anchored = c.property == ClipProperty::AnchoredX || c.property == ClipProperty::AnchoredY;
      Vec2 value = anchored ? rt->anchoredPosition() : rt->sizeDelta();
      (x ? value.x : value.y) = v;
      anchored ? rt->set_anchoredPosition(value) : rt->set_sizeDelta(value);
      return;
    }
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA:
      if (Color* color = ColorOf(go, c.drawable)) Channel(*color, c.property) = v;
      return;
  }
}
}  // namespace

// Sprites found by the old lookup may differ under the new one, and names already reported may
// warn again. Object bindings do not depend on the lookup and stay.
void ClipPoser::SetSpriteLookup(SpriteLookup lookup) {
  spriteLookup_ = std::move(lookup);
  sprites_.clear();
  reportedMissing_.clear();
}

// The entries made by KnowPaths go too, so the next poses may add entries again unless it is
// called anew.
void ClipPoser::Forget() {
  objects_.clear();
  sprites_.clear();
  reportedMissing_.clear();
}

GameObject* ClipPoser::Resolve(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  auto it = objects_.find(path);
  // An entry may hold no object, either as a placeholder from KnowPath or because the object died;
  // the search below then runs and fills it.
  if (it != objects_.end()) {
    GameObject* go = it->second.get();
    // Still below the root (a reparented object no longer answers to the path).
    if (go && go->transform()->IsChildOf(root.transform())) return go;
  }
  Transform* found = root.transform()->Find(path);
  GameObject* object = found ? found->gameObject() : nullptr;
  // A known path keeps its entry, found or not: only a path new to the
  // poser adds one.
  if (it != objects_.end()) {
    it->second = Ref<GameObject>(object);
  } else if (object) {
    objects_.emplace(path, Ref<GameObject>(object));
  }
  return object;
}

// The empty path is left out because Resolve answers it with the root before it looks in the map.
void ClipPoser::KnowPath(const std::string& path) {
  if (!path.empty() && !objects_.contains(path)) objects_.emplace(path, Ref<GameObject>());
}

void ClipPoser::KnowPathsOf(const ClipPoser& other) {
  for (const auto& entry : other.objects_) objects_.emplace(entry.first, Ref<GameObject>());
}

void ClipPoser::KnowPaths(const AnimationClip& clip) {
  for (const ClipFloatCurve& c : clip.floatCurves()) KnowPath(c.path);
  for (const ClipSpriteCurve& c : clip.spriteCurves()) KnowPath(c.path);
  for (const ClipActiveCurve& c : clip.activeCurves()) KnowPath(c.path);
}

// `found` separates two null results: an empty name gives null with found true, so Pose clears the
// sprite, while an unknown name gives null with found false, so Pose leaves it alone.
std::shared_ptr<Sprite> ClipPoser::FindSprite(const std::string& name, bool& found) {
  found = true;
  if (name.empty()) return nullptr;  // a key that clears the sprite
  auto it = sprites_.find(name);
  if (it == sprites_.end()) {
    std::shared_ptr<Sprite> sprite = spriteLookup_ ? spriteLookup_(name) : Resources::Load<Sprite>(name);
    // A failed lookup is stored as null too, so a missing sprite is not searched for on every
    // pose.
    it = sprites_.emplace(name, std::move(sprite)).first;
  }
  if (!it->second) {
    found = false;
    // The insert succeeds once per name. A copied poser starts with an empty set, so it gives its
    // own warning.
    if (reportedMissing_.insert(name).second) Log::Warning("Animator: no sprite named '" + name + "'");
  }
  return it->second;
}

void ClipPoser::LookUpSprites(const AnimationClip& clip) {
  for (const ClipSpriteCurve& c : clip.spriteCurves())
    for (const auto& key : c.curve.keys()) {
      if (key.value.empty() || sprites_.contains(key.value)) continue;
      std::shared_ptr<Sprite> sprite = spriteLookup_ ? spriteLookup_(key.value) : Resources::Load<Sprite>(key.value);
      // A null stored here would keep FindSprite from trying the name again.
      if (sprite) sprites_.emplace(key.value, std::move(sprite));
    }
}

void ClipPoser::Pose(const AnimationClip& clip, float time, GameObject& root) {
  for (const ClipFloatCurve& c : clip.floatCurves())
    if (GameObject* go = Resolve(root, c.path)) WriteFloat(*go, c, c.curve.Evaluate(time));
  for (const ClipSpriteCurve& c : clip.spriteCurves()) {
    GameObject* go = Resolve(root, c.path);
    if (!go || c.curve.empty()) continue;
    std::shared_ptr<Sprite>* slot = SpriteOf(*go, c.drawable);
    if (!slot) continue;
    bool found = false;
    std::shared_ptr<Sprite> sprite = FindSprite(c.curve.Evaluate(time), found);
    if (found) *slot = std::move(sprite);
  }
  for (const ClipActiveCurve& c : clip.activeCurves()) {
    GameObject* go = Resolve(root, c.path);
    if (!go || c.curve.empty()) continue;
    bool active = c.curve.Evaluate(time);
    // Flags come last, so an object switched on here already has this pose's values, and SetActive
    // runs only when the flag changes.
    if (go->activeSelf() != active) go->SetActive(active);
  }
}

}  // namespace engine
