#pragma once
// ClipPoser: writes a clip's values at one time onto the objects below an
// animator's object, remembering which object each path named.
//
// Paths resolve through Transform::Find below the root (inactive objects
// included, so active-flag curves can switch them back on); a path that
// names nothing is skipped and tried again on the next pose. Properties a
// clip does not key keep whatever value they have. Sprite names resolve
// through the sprite lookup, or Resources::Load<Sprite>(name) when none is
// set; the result is remembered per name until the lookup changes. An empty
// name clears the sprite; an unknown name leaves the sprite as it is and is
// logged once.
//
// A copy keeps the sprite lookup but starts with nothing remembered, so an
// animator copied by Instantiate binds to the objects of its own tree.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

class ClipPoser {
 public:
  ClipPoser() = default;
  // Keeps the lookup and the sprites it found (the same lookup would find
  // them again) and the paths it knows, not the objects: those belong to
  // the original's tree. A copy (a pooled clone) then finds its own objects
  // in played frames without adding an entry.
  ClipPoser(const ClipPoser& other) : spriteLookup_(other.spriteLookup_), sprites_(other.sprites_) {
    KnowPathsOf(other);
  }
  ClipPoser& operator=(const ClipPoser& other) {
    Forget();
    spriteLookup_ = other.spriteLookup_;
    sprites_ = other.sprites_;
    KnowPathsOf(other);
    return *this;
  }

  void SetSpriteLookup(SpriteLookup lookup);
  // Drops every remembered object and sprite (after the tree changed shape).
  void Forget();

  void Pose(const AnimationClip& clip, float time, GameObject& root);
  // Looks up every sprite the clip's keys name now (an animator being set
  // up), so its poses in played frames find them remembered. Only sprites
  // found are remembered: a name not found is left to the first pose that
  // needs it, which looks it up and reports it as without this.
  void LookUpSprites(const AnimationClip& clip);
  // Makes room for every object path the clip's curves name (an animator
  // being set up), found or not, so that posing it never adds an entry.
  void KnowPaths(const AnimationClip& clip);

  // The object a clip path names below `root` ("" is the root), or nullptr.
  GameObject* Resolve(GameObject& root, const std::string& path);

 private:
  std::shared_ptr<Sprite> FindSprite(const std::string& name, bool& found);
  void KnowPath(const std::string& path);
  void KnowPathsOf(const ClipPoser& other);

  SpriteLookup spriteLookup_;
  std::unordered_map<std::string, Ref<GameObject>> objects_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::set<std::string> reportedMissing_;
};

}  // namespace engine
