#pragma once
// CharacterResource: one character skin of a stage role (hero, companion or
// opponent): its id, its icon, where its stage character comes from, and the
// player's voice switch for it. Collections, list cells, the selection and
// the role wrappers share one object per skin and never copy it.
//
// Load(host) is the skin's load routine. It yields an ObjectLoadResult
// holding the template's Character (the template itself; consumers copy it),
// a LoadYieldMarker when nothing could be loaded, and anything else as a
// wait. Routes, built afresh on every call:
//   - `cloudAssetUrl` set: only the bundle at that address (through the
//     file downloader, http(s) only), its first asset whose name contains
//     `id`; a failed download or a bundle that does not decode ends in the
//     marker, with no local fall-back;
//   - otherwise the loader chain: the asset pack `id` filtered by
//     `assetBundleFilePath` (skipped when either is empty or asset delivery
//     "EGABL" is off), then the template `prefabFolder` + "/" + `id`.
// Ids come from downloaded data too, so an id that is not a safe file id
// never names a template path (the folder route then fails).
//
// Icon() is `iconSprite`, else the sprite `iconRenderer` shows now, else
// none. The voice switch is the int preference "CharacterVoice" + id, on
// unless stored as 0 or below; every holder of the same id shares it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

namespace engine {
class AssetBundle;
}

class CharacterResource : public std::enable_shared_from_this<CharacterResource> {
 public:
  static constexpr const char* kVoiceKeyPrefix = "CharacterVoice";
  static constexpr const char* kDefaultPrefabFolder = "chars";

  CharacterResource() = default;
  CharacterResource(std::string itemId, std::shared_ptr<engine::Sprite> icon)
      : id(std::move(itemId)), iconSprite(std::move(icon)) {}
  virtual ~CharacterResource() = default;
  // Shared data: holders keep the one object.
  CharacterResource(const CharacterResource&) = delete;
  CharacterResource& operator=(const CharacterResource&) = delete;

  std::string id;
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  std::shared_ptr<engine::Sprite> iconSprite;
  std::string assetBundleFilePath;
  std::string cloudAssetUrl;
  std::string prefabFolder = kDefaultPrefabFolder;
  bool canUnlockByAds = true;
  // A cloud load's bundle still loaded when the load ended; UnloadBundle
  // releases it.
  std::shared_ptr<engine::AssetBundle> assetBundle;

  const std::string& Id() const { return id; }
  std::shared_ptr<engine::Sprite> Icon() const;
  bool IsBundled() const { return !assetBundleFilePath.empty(); }
  bool CanUnlockByAds() const { return canUnlockByAds; }
  bool IsVoiceEnabled() const;
  void SetVoiceEnabled(bool enabled) const;

  virtual engine::Routine Load(engine::Component* boundedObject);
  // Unloads a live `assetBundle` with everything loaded from it; a second
  // call finds it unloaded and does nothing.
  virtual void UnloadBundle();

  static std::shared_ptr<CharacterResource> Create(std::string id, std::shared_ptr<engine::Sprite> icon);
  static std::shared_ptr<CharacterResource> Create(std::string id, engine::Ref<engine::SpriteRenderer> renderer);

 private:
  static engine::Routine LoadFromCloud(std::weak_ptr<CharacterResource> self, std::string url, std::string name);
};
