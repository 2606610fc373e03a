/*
 * Reads a skeleton from JSON, checks it on the way and turns bone and slot names into indices, so
 * that posing can index straight into the lists. FromString and LoadFile parse their text and pass
 * the result to FromJson, which lets SkeletonDataReader fill an empty SkeletonData. Each reading
 * step looks names up in the lists filled so far, so their order matters. Code after a Fail relies
 * on it not returning, and Guarded turns the failure into a null result.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"

namespace engine {

using animjson::Fail;
using animjson::InContext;
using animjson::Json;

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
// Slots the skin does not mention have no entry and give null.
const RegionAttachment* Skin::Find(int slot, std::string_view attachmentName) const {
  auto s = attachments.find(slot);
  if (s == attachments.end()) return nullptr;
  auto a = s->second.find(attachmentName);
  return a == s->second.end() ? nullptr : &a->second;
}

// A linear search returning the first match, or -1. The reader also calls it on the half-filled
// list, where it sees only the bones read so far.
int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return int(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return int(i);
  return -1;
}

// The pointer leads into skins_ and is good only as long as this data object lives.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const Skin& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimationData& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

// Reads the JSON form described in the header, in dependency order: bones,
// slots (name bones), skins (name slots), animations (name both).
class SkeletonDataReader {
 public:
  explicit SkeletonDataReader(SkeletonData& data) : data_(data) {}

  void Read(const Json& json) {
    if (!json.is_object()) Fail("a skeleton must be an object");
    const Json& bones = animjson::ArrayField(json, "bones");
    if (bones.empty()) Fail("a skeleton needs at least one bone");
    // Messages count from 1, so bones[0] is reported as "bone 1".
    for (size_t i = 0; i < bones.size(); ++i) InContext("bone " + std::to_string(i + 1), [&] { ReadBone(bones[i]); });
    const Json& slots = animjson::ArrayField(json, "slots");
    for (size_t i = 0; i < slots.size(); ++i) InContext("slot " + std::to_string(i + 1), [&] { ReadSlot(slots[i]); });
    // Skins are optional, and null counts the same as leaving them out. Animations below follow
    // the same rule.
    if (auto it = json.find("skins"); it != json.end() && !it->is_null()) {
      if (!it->is_object()) Fail("'skins' must be an object of skin names");
      for (auto& [name, skin] : it->items()) InContext("skin '" + name + "'", [&] { ReadSkin(name, skin); });
    }
    if (auto it = json.find("animations"); it != json.end() && !it->is_null()) {
      if (!it->is_object()) Fail("'animations' must be an object of animation names");
      for (auto& [name, anim] : it->items())
        InContext("animation '" + name + "'", [&] { ReadAnimation(name, anim); });
    }
  }

 private:
  static void RequireObject(const Json& j, const char* what) {
    if (!j.is_object()) Fail(std::string(what) + " must be an object");
  }

  void ReadBone(const Json& b) {
    RequireObject(b, "a bone");
    BoneData bone;
    bone.name = animjson::RequiredText(b, "name");
    // Lookups return the first match, so a second bone of the same name could never be found by
    // it.
    if (data_.FindBone(bone.name) >= 0) Fail("two bones are named '" + bone.name + "'");
    std::string parent = animjson::Text(b, "parent", "");
    if (!parent.empty()) {
      // This bone is not in the list yet, so neither a later bone nor the bone itself is found as
      // its parent. Every parent index is therefore smaller than the child's, which rules out
      // cycles and lets Skeleton::UpdateWorldTransform work in one pass.
      bone.parent = data_.FindBone(parent);
      if (bone.parent < 0) Fail("its parent '" + parent + "' is not listed before it");
    }
    bone.x = animjson::Number(b, "x", 0);
    bone.y = animjson::Number(b, "y", 0);
    bone.rotation = animjson::Number(b, "rotation", 0);
    bone.scaleX = animjson::Number(b, "scaleX", 1);
    bone.scaleY = animjson::Number(b, "scaleY", 1);
    // Added in file order, so a bone's index is its position in the JSON list, and later names
    // resolve to that index.
    data_.bones_.push_back(std::move(bone));
  }

  void ReadSlot(const Json& s) {
    RequireObject(s, "a slot");
    SlotData slot;
    slot.name = animjson::RequiredText(s, "name");
    if (data_.FindSlot(slot.name) >= 0) Fail("two slots are named '" + slot.name + "'");
    std::string bone = animjson::RequiredText(s, "bone");
    // Checked here because Skeleton::RegionCorners uses this index without a range test.
    slot.bone = data_.FindBone(bone);
    if (slot.bone < 0) Fail("its bone '" + bone + "' does not exist");
    if (s.contains("color")) slot.color = animjson::ColorValue(s.at("color"));
    // The name is not checked against the skins, which are read later and may differ in what they
    // offer. A name found in neither the current nor the default skin shows nothing.
    slot.attachment = animjson::Text(s, "attachment", "");
    data_.slots_.push_back(std::move(slot));
  }

  void ReadSkin(const std::string& name, const Json& skinJson) {
    RequireObject(skinJson, "a skin");
    Skin skin;
    skin.name = name;
    for (auto& [slotName, attachments] : skinJson.items()) {
      // Skins are keyed by slot index from here on, the same index Skeleton::AttachmentOf passes
      // to Find.
      int slot = data_.FindSlot(slotName);
      if (slot < 0) Fail("slot '" + slotName + "' does not exist");
      RequireObject(attachments, "a slot's attachments");
      for (auto& [attachmentName, a] : attachments.items())
        InContext("attachment '" + attachmentName + "'", [&] {
          skin.attachments[slot][attachmentName] = ReadAttachment(attachmentName, a);
        });
    }
    data_.skins_.push_back(std::move(skin));
  }

  static RegionAttachment ReadAttachment(const std::string& name, const Json& a) {
    RequireObject(a, "an attachment");
    // A missing type means a region; other types are refused rather than skipped.
    std::string type = animjson::Text(a, "type", "region");
    if (type != "region") Fail("unknown attachment type '" + type + "' (only region)");
    RegionAttachment out;
    out.name = name;
    out.sprite = animjson::Text(a, "sprite", "");
    if (auto it = a.find("region"); it != a.end() && !it->is_null()) {
      if (!it->is_array() || it->size() != 4) Fail("'region' must be [x, y, width, height]");
      // The rectangle is in pixels of the sprite's texture, so without a sprite there is nothing
      // to cut from.
      if (out.sprite.empty()) Fail("a 'region' needs the 'sprite' whose texture it cuts");
      out.hasRegion = true;
      out.region = Rect(animjson::NumberValue((*it)[0], "a region value"), animjson::NumberValue((*it)[1], "a region value"),
                        animjson::NumberValue((*it)[2], "a region value"), animjson::NumberValue((*it)[3], "a region value"));
    }
    out.x = animjson::Number(a, "x", 0);
    out.y = animjson::Number(a, "y", 0);
    out.rotation = animjson::Number(a, "rotation", 0);
    out.scaleX = animjson::Number(a, "scaleX", 1);
    out.scaleY = animjson::Number(a, "scaleY", 1);
    // The -1 marks a size left out; SkeletonAnimation::FillMesh replaces it with the sprite's
    // size, each axis by itself.
    out.width = animjson::Number(a, "width", -1);
    out.height = animjson::Number(a, "height", -1);
    // With no sprite there is no size to fall back on, so both must be given. Zero passes the
    // test.
    if (out.sprite.empty() && (out.width < 0 || out.height < 0)) Fail("an attachment without a sprite needs a width and a height");
    if (a.contains("color")) out.color = animjson::ColorValue(a.at("color"));
    return out;
  }

  // Reads a list of keys {"time": t, <fields>}; `visit` gets each key.
  template <class F>
  static void ForEachKey(const Json& keys, float& lastTime, F&& visit) {
    if (!keys.is_array()) Fail("keys must be a list");
    for (size_t i = 0; i < keys.size(); ++i)
      InContext("key " + std::to_string(i + 1), [&] {
        RequireObject(keys[i], "a key");
        // A key without a time sits at 0.
        float t = animjson::Number(keys[i], "time", 0);
        if (t < 0) Fail("a key time must not be negative");
        // The caller passes one lastTime for all channels of an animation, so it ends as the
        // latest key of any of them.
        lastTime = std::max(lastTime, t);
        visit(t, keys[i]);
      });
  }

  void ReadAnimation(const std::string& name, const Json& anim) {
    RequireObject(anim, "an animation");
    SkeletonAnimationData out;
    out.name = name;
    // Collects the latest key time over all bones and slots. If a bone's keys end at 1 and a
    // slot's at 1.5, it becomes 1.5.
    float last = 0;
    if (auto it = anim.find("bones"); it != anim.end() && !it->is_null()) {
      RequireObject(*it, "'bones'");
      for (auto& [boneName, channels] : it->items())
        InContext("bone '" + boneName + "'", [&] {
          // One timeline gathers all channels of the bone. Curves that get no keys stay empty, and
          // Skeleton::Apply then leaves those values alone.
          BoneTimeline line;
          line.bone = data_.FindBone(boneName);
          if (line.bone < 0) Fail("it does not exist");
          RequireObject(channels, "a bone's timelines");
          for (auto& [channel, keys] : channels.items()) {
            if (channel == "translate" || channel == "scale") {
              // A key that leaves out an axis keeps the setup value there.
              const BoneData& setup = data_.bones_[line.bone];
              // Translate and scale keys have the same shape, so one branch serves both; only the
              // target curves and the defaults differ. For a bone with setup y 2, a translate key
              // with just x 3 adds 3 to the x curve and 2 to the y curve.
              bool scale = channel == "scale";
              ForEachKey(keys, last, [&](float t, const Json& k) {
                (scale ? line.scaleX : line.x).AddKey(t, animjson::Number(k, "x", scale ? setup.scaleX : setup.x));
                (scale ? line.scaleY : line.y).AddKey(t, animjson::Number(k, "y", scale ? setup.scaleY : setup.y));
              });
            } else if (channel == "rotate") {
              // Unlike x and y above, the angle has no default: a key without it fails the load.
              ForEachKey(keys, last, [&](float t, const Json& k) { line.rotation.AddKey(t, animjson::RequiredNumber(k, "angle")); });
            } else {
              Fail("unknown bone timeline '" + channel + "' (translate, rotate or scale)");
            }
          }
          out.bones.push_back(std::move(line));
        });
    }
    if (auto it = anim.find("slots"); it != anim.end() && !it->is_null()) {
      RequireObject(*it, "'slots'");
      for (auto& [slotName, channels] : it->items())
        InContext("slot '" + slotName + "'", [&] {
          // Works as for bones: colour and attachment keys of one slot share a timeline, and a
          // channel not listed stays empty.
          SlotTimeline line;
          line.slot = data_.FindSlot(slotName);
          if (line.slot < 0) Fail("it does not exist");
          RequireObject(channels, "a slot's timelines");
          for (auto& [channel, keys] : channels.items()) {
            if (channel == "color") {
              ForEachKey(keys, last, [&](float t, const Json& k) {
                if (!k.contains("color")) Fail("a colour key needs a 'color'");
                Color c = animjson::ColorValue(k.at("color"));
                // All four curves get a key at the same time, so they are either all empty or all
                // filled. Skeleton::Apply counts on this when it tests only r.
                line.r.AddKey(t, c.r);
                line.g.AddKey(t, c.g);
                line.b.AddKey(t, c.b);
                line.a.AddKey(t, c.a);
              });
            } else if (channel == "attachment") {
              ForEachKey(keys, last, [&](float t, const Json& k) {
                auto n = k.find("name");
                // A missing name hides the slot just like null. The return leaves only this
                // lambda, so reading goes on with the next key.
                if (n == k.end() || n->is_null()) return line.attachment.AddKey(t, std::string());
                // Empty text is refused because it is the stored form of a hidden slot; in the
                // JSON, hiding is written as null.
                if (!n->is_string() || n->get<std::string>().empty()) Fail("'name' must be an attachment name or null");
                line.attachment.AddKey(t, n->get<std::string>());
              });
            } else {
              Fail("unknown slot timeline '" + channel + "' (color or attachment)");
            }
          }
          out.slots.push_back(std::move(line));
        });
    }
    // A written duration wins over the last key. With keys up to 1.5, a duration of 1 makes
    // playback wrap or stop at 1, and a duration of 2 makes it wrap only at 2.
    out.duration = animjson::Number(anim, "duration", last);
    if (out.duration < 0) Fail("'duration' must not be negative");
    data_.animations_.push_back(std::move(out));
  }

  SkeletonData& data_;
};

// The reader fills the object in place, so a failure midway leaves it half built; returning null
// drops it and callers get either complete data or none.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string* error) {
  auto data = std::make_shared<SkeletonData>();
  if (!animjson::Guarded("SkeletonData", error, [&] { SkeletonDataReader(*data).Read(json); })) return nullptr;
  return data;
}

// Parsing is guarded separately from reading the structure, so malformed text returns here and
// never reaches FromJson.
std::shared_ptr<SkeletonData> SkeletonData::FromString(std::string_view text, std::string* error) {
  nlohmann::json json;
  if (!animjson::Guarded("SkeletonData", error, [&] { json = animjson::ParseText(text); })) return nullptr;
  return FromJson(json, error);
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::string& path, std::string* error) {
  nlohmann::json json;
  // The path is part of the label for errors in reading or parsing the file; errors in the
  // structure are reported by FromJson under its own label.
  bool read = animjson::Guarded("SkeletonData '" + path + "'", error, [&] {
    auto text = animjson::ReadFile(path);
    if (!text) Fail("cannot read the file");
    json = animjson::ParseText(*text);
  });
  return read ? FromJson(json, error) : nullptr;
}

std::shared_ptr<SkeletonData> ResourceLoader<SkeletonData>::Load(const std::string& path) {
  // The path is given without its extension. When no file is located, the result is null and
  // LoadFile is not called.
  auto file = Resources::Locate(path, {".json"});
  return file ? SkeletonData::LoadFile(file->string()) : nullptr;
}

}  // namespace engine
