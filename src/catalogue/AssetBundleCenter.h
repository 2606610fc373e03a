#pragma once
// AssetBundleCenter: opens bundle files that are already on the device, and
// unloads each one with the scene that was active when it was opened.
//
// LoadLocalAssetBundle(path, keepLoaded): the first record whose path is
// exactly `path` and whose bundle is still open answers at once (its
// keepLoaded and owner stay as they were). Otherwise the file is opened
// synchronously; an open bundle is recorded with the active scene as owner,
// a file that does not open returns none and records nothing.
//
// Scene rule: a scene-loaded event marks the records owned by a scene of
// exactly that name as entered. A scene-unloaded event unloads, with every
// object loaded from them, the records that are owned by that scene
// (letter case ignored), were entered, are not keepLoaded and are still
// open; then every record whose bundle is no longer open is dropped, owned
// by any scene. So a bundle opened while its scene is active survives that
// scene's unload unless the scene was loaded again in between.
//
// Both a scene-placed AssetBundleCenter and the one the singleton base
// makes work; the handlers are registered when enabled (removed first, so
// never twice) and stay for the component's life.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "catalogue/LoadedBundle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Scene;
}

class AssetBundleCenter : public Singleton<AssetBundleCenter> {
  ENGINE_COMPONENT(AssetBundleCenter)

 public:
  AssetBundleCenter() = default;
  // A copy keeps no records and registers its own handlers.
  AssetBundleCenter(const AssetBundleCenter& other) : Singleton<AssetBundleCenter>(other) {}

  std::shared_ptr<engine::AssetBundle> LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath, bool keepLoaded);

  const std::vector<LoadedBundle>& bundles() const { return bundles_; }

  // The file behind a local path: packaged addresses ("jar:file://" +
  // package + "!/assets/" + name) name a file of the streaming folder; any
  // other text is a file path as it stands. Empty for a packaged address
  // that names no streaming file.
  static std::filesystem::path LocalFileOf(const std::string& path);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(const std::string& sceneName);
  bool CanUnload(const LoadedBundle& record, const std::string& lowerSceneName) const;

  std::vector<LoadedBundle> bundles_;
  engine::Subscription loadedHandler_;
  engine::Subscription unloadedHandler_;
};
