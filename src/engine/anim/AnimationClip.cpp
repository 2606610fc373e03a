/*
 * Turns a JSON document into a clip of per-component curves and time-ordered events. The public
 * loaders run Build inside Guarded, so a data error at any depth ends as a null clip with a logged
 * reason. Build passes each curve to ReadCurve and each event to ReadEvent, with InContext
 * numbering them, and settles the length last because its default comes from the keys and events
 * already added.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"

namespace engine {
namespace {
using animjson::Fail;
using animjson::InContext;
using animjson::Json;

struct PropertyName {
  const char* name;
  ClipProperty property;
};
constexpr PropertyName kScalarProperties[] = {
    {"position.x", ClipProperty::PositionX},       {"position.y", ClipProperty::PositionY},
    {"position.z", ClipProperty::PositionZ},       {"anchoredPosition.x", ClipProperty::AnchoredX},
    {"anchoredPosition.y", ClipProperty::AnchoredY}, {"sizeDelta.x", ClipProperty::SizeDeltaX},
    {"sizeDelta.y", ClipProperty::SizeDeltaY},     {"rotation.x", ClipProperty::RotationX},
    {"rotation.y", ClipProperty::RotationY},       {"rotation.z", ClipProperty::RotationZ},
    {"rotation", ClipProperty::RotationZ},         {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},             {"scale.z", ClipProperty::ScaleZ},
    {"color.r", ClipProperty::ColorR},             {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},             {"color.a", ClipProperty::ColorA},
    {"alpha", ClipProperty::ColorA},
};

// Vector properties keyed with [x, y] / [x, y, z] values: one curve per component.
struct VectorName {
  const char* name;
  ClipProperty components[3];
  int maxComponents;
};
// The third entry of a two-component property just fills the array; maxComponents 2 keeps
// ReadCurve from reading it.
constexpr VectorName kVectorProperties[] = {
    {"position", {ClipProperty::PositionX, ClipProperty::PositionY, ClipProperty::PositionZ}, 3},
    {"scale", {ClipProperty::ScaleX, ClipProperty::ScaleY, ClipProperty::ScaleZ}, 3},
    {"anchoredPosition", {ClipProperty::AnchoredX, ClipProperty::AnchoredY, ClipProperty::AnchoredY}, 2},
    {"sizeDelta", {ClipProperty::SizeDeltaX, ClipProperty::SizeDeltaY, ClipProperty::SizeDeltaY}, 2},
};

// One key as (time, value json), from [t, v] or {"time": t, "value": v}.
std::pair<float, const Json*> KeyParts(const Json& key) {
  // The returned pointer refers into `key`, so the document has to outlive it. The value's type is
  // left unchecked, since what fits depends on the property.
  if (key.is_array()) {
    if (key.size() != 2) Fail("a key must be [time, value]");
    return {animjson::NumberValue(key[0], "a key time"), &key[1]};
  }
  if (key.is_object()) {
    if (!key.contains("value")) Fail("a key needs a 'value'");
    return {animjson::RequiredNumber(key, "time"), &key.at("value")};
  }
  Fail("a key must be [time, value] or {\"time\", \"value\"}");
}

ClipDrawable ParseDrawable(const Json& curve) {
  std::string name = animjson::Text(curve, "component", "");
  if (name.empty()) return ClipDrawable::Auto;
  if (name == "SpriteRenderer") return ClipDrawable::SpriteRenderer;
  if (name == "Image") return ClipDrawable::Image;
  if (name == "Graphic") return ClipDrawable::Graphic;
  Fail("unknown component '" + name + "' (SpriteRenderer, Image or Graphic)");
}

template <class F>
void ForEachKey(const Json& curve, F&& visit) {
  const Json& keys = animjson::ArrayField(curve, "keys");
  // StepCurve::Evaluate may not be called on a curve without keys, so an empty or absent list is
  // refused before a curve reaches the clip.
  if (keys.empty()) Fail("a curve needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i)
    InContext("key " + std::to_string(i + 1), [&] {
      auto [time, value] = KeyParts(keys[i]);
      if (time < 0) Fail("a key time must not be negative");
      visit(time, *value);
    });
}

// Matches the property name against the special cases, then the vector table, then the scalar one.
// Curves are added to the clip after all their keys have been read, so a bad key leaves nothing of
// its curve behind.
void ReadCurve(const Json& curve, AnimationClip& clip) {
  if (!curve.is_object()) Fail("a curve must be an object");
  std::string path = animjson::Text(curve, "path", "");
  std::string property = animjson::RequiredText(curve, "property");
  ClipDrawable drawable = ParseDrawable(curve);

  if (property == "sprite") {
    if (drawable == ClipDrawable::Graphic) Fail("a sprite curve needs a SpriteRenderer or an Image");
    ClipSpriteCurve out{path, drawable, {}};
    ForEachKey(curve, [&](float t, const Json& v) {
      if (v.is_null()) return out.curve.AddKey(t, std::string());  // no sprite
      if (!v.is_string()) Fail("a sprite key must be a sprite name");
      out.curve.AddKey(t, v.get<std::string>());
    });
    clip.AddSpriteCurve(std::move(out));
    return;
  }
  if (property == "active") {
    ClipActiveCurve out{path, {}};
    ForEachKey(curve, [&](float t, const Json& v) {
      if (v.is_boolean()) return out.curve.AddKey(t, v.get<bool>());
      // Numbers work as flags too: 0 is off, and any other value, such as 0.5, is on.
      if (v.is_number()) return out.curve.AddKey(t, v.get<float>() != 0);
      Fail("an active key must be true or false");
    });
    clip.AddActiveCurve(std::move(out));
    return;
  }
  if (property == "color") {
    ClipFloatCurve channel[4] = {{path, ClipProperty::ColorR, drawable, {}},
                                 {path, ClipProperty::ColorG, drawable, {}},
                                 {path, ClipProperty::ColorB, drawable, {}},
                                 {path, ClipProperty::ColorA, drawable, {}}};
    // One colour key becomes a key in each channel at the same time: [0.5, [1, 0, 0]] adds 1, 0, 0
    // and the default alpha 1 at 0.5.
    ForEachKey(curve, [&](float t, const Json& v) {
      Color c = animjson::ColorValue(v);
      channel[0].curve.AddKey(t, c.r);
      channel[1].curve.AddKey(t, c.g);
      channel[2].curve.AddKey(t, c.b);
      channel[3].curve.AddKey(t, c.a);
    });
    for (auto& c : channel) clip.AddFloatCurve(std::move(c));
    return;
  }
  for (const VectorName& vec : kVectorProperties) {
    if (property != vec.name) continue;
    ClipFloatCurve parts[3];
    // Component count set by the first key, 0 until then. After [0, [0, 0]], a key [1, [2, 1, 5]]
    // fails, which keeps the component curves keyed at the same times.
    int used = 0;
    ForEachKey(curve, [&](float t, const Json& v) {
      if (!v.is_array() || v.size() < 2 || int(v.size()) > vec.maxComponents)
        Fail(std::string("a '") + vec.name + "' key needs " + (vec.maxComponents == 3 ? "[x, y] or [x, y, z]" : "[x, y]"));
      if (used != 0 && int(v.size()) != used) Fail("every key of a curve needs the same number of components");
      used = int(v.size());
      for (int i = 0; i < used; ++i) parts[i].curve.AddKey(t, animjson::NumberValue(v[i], "a component"));
    });
    // Two-component keys add just X and Y curves, so a "position" keyed with [x, y] has no curve
    // for Z.
    for (int i = 0; i < used; ++i) {
      parts[i].path = path;
      parts[i].property = vec.components[i];
      parts[i].drawable = drawable;
      clip.AddFloatCurve(std::move(parts[i]));
    }
    return;
  }
  for (const PropertyName& p : kScalarProperties) {
    if (property != p.name) continue;
    ClipFloatCurve out{path, p.property, drawable, {}};
    ForEachKey(curve, [&](float t, const Json& v) { out.curve.AddKey(t, animjson::NumberValue(v, "a key value")); });
    clip.AddFloatCurve(std::move(out));
    return;
  }
  Fail("unknown property '" + property + "'");
}

AnimationEvent ReadEvent(const Json& e) {
  if (!e.is_object()) Fail("an event must be an object");
  AnimationEvent out;
  out.time = animjson::RequiredNumber(e, "time");
  if (out.time < 0) Fail("an event time must not be negative");
  out.functionName = animjson::RequiredText(e, "function");
  if (out.functionName.empty()) Fail("an event needs a function name");
  // Counts the argument fields that are present, null ones included; {"int": 1, "text": "hi"}
  // reaches 2 and is refused below.
  int arguments = 0;
  if (e.contains("int")) {
    const Json& v = e.at("int");
    // The JSON type decides, not the value: 2.0 is parsed as a floating-point number and is
    // refused.
    if (!v.is_number_integer()) Fail("'int' must be a whole number");
    out.argKind = ActionArgKind::Int;
    out.intParameter = v.get<int>();
    ++arguments;
  }
  if (e.contains("float")) {
    out.argKind = ActionArgKind::Float;
    out.floatParameter = animjson::Number(e, "float", 0);
    ++arguments;
  }
  const std::pair<const char*, ActionArgKind> textual[] = {
      {"text", ActionArgKind::Text}, {"object", ActionArgKind::Object}, {"asset", ActionArgKind::Asset}};
  // All three kinds share stringParameter; argKind tells them apart.
  for (auto [key, kind] : textual) {
    if (!e.contains(key)) continue;
    out.argKind = kind;
    out.stringParameter = animjson::Text(e, key);
    ++arguments;
  }
  if (arguments > 1) Fail("an event takes at most one argument");
  return out;
}
}  // namespace

// upper_bound finds the first event strictly later, so with events at 0.2 and 0.5 another one at
// 0.5 goes to the end.
void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::lastKeyTime() const {
  float last = 0;
  for (auto& c : floatCurves_) last = std::max(last, c.curve.lastKeyTime());
  for (auto& c : spriteCurves_) last = std::max(last, c.curve.lastKeyTime());
  for (auto& c : activeCurves_) last = std::max(last, c.curve.lastKeyTime());
  // AddEvent keeps the events sorted, so the last one has the latest time.
  if (!events_.empty()) last = std::max(last, events_.back().time);
  return last;
}

std::shared_ptr<AnimationClip> AnimationClip::Build(const nlohmann::json& json) {
  if (!json.is_object()) Fail("a clip must be an object");
  // The name is read before InContext because the context text contains it; deeper failures then
  // read like "clip 'Idle': curve 2: key 1: ...".
  auto clip = std::make_shared<AnimationClip>(animjson::RequiredText(json, "name"));
  return InContext("clip '" + clip->name() + "'", [&] {
    clip->set_loop(animjson::Bool(json, "loop", false));
    const Json& curves = animjson::ArrayField(json, "curves");
    for (size_t i = 0; i < curves.size(); ++i)
      InContext("curve " + std::to_string(i + 1), [&] { ReadCurve(curves[i], *clip); });
    const Json& events = animjson::ArrayField(json, "events");
    for (size_t i = 0; i < events.size(); ++i)
      clip->AddEvent(InContext("event " + std::to_string(i + 1), [&] { return ReadEvent(events[i]); }));
    // Has to follow both loops: lastKeyTime is evaluated here, and is 0 for a clip without curves
    // and events. A given length is not compared with it, so the clip may end before its last key.
    float length = animjson::Number(json, "length", clip->lastKeyTime());
    if (length < 0) Fail("'length' must not be negative");
    clip->set_length(length);
    return clip;
  });
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string* error) {
  std::shared_ptr<AnimationClip> clip;
  animjson::Guarded("AnimationClip", error, [&] { clip = Build(json); });
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromString(std::string_view text, std::string* error) {
  std::shared_ptr<AnimationClip> clip;
  // Parsing happens inside the guarded body too, so a syntax error is reported like a bad field.
  animjson::Guarded("AnimationClip", error, [&] { clip = Build(animjson::ParseText(text)); });
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& path, std::string* error) {
  std::shared_ptr<AnimationClip> clip;
  animjson::Guarded("AnimationClip '" + path + "'", error, [&] {
    auto text = animjson::ReadFile(path);
    // Thrown rather than returned, so an unreadable file is logged with its path and fills `error`
    // as bad data does.
    if (!text) Fail("cannot read the file");
    clip = Build(animjson::ParseText(*text));
  });
  return clip;
}

std::shared_ptr<AnimationClip> ResourceLoader<AnimationClip>::Load(const std::string& path) {
  auto file = Resources::Locate(path, {".json"});
  // A path that Locate does not find gives null with no load attempted; bad data gives null after
  // LoadFile has logged it.
  return file ? AnimationClip::LoadFile(file->string()) : nullptr;
}

}  // namespace engine
