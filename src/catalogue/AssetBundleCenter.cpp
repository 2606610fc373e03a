/*
 * Opens local bundle files and keeps a record of each with the scene that was active at the time.
 * A later request for the same path is answered from the record while the bundle is open. Scene
 * events then drive the clean-up: a load marks the records of that scene, and an unload closes the
 * marked ones and prunes the list. The component must have been enabled for those events to reach
 * it.
 */
#include "catalogue/AssetBundleCenter.h"

#include <exception>

#include "engine/assets/AssetNames.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"
#include "engine/scene/SceneManager.h"

std::filesystem::path AssetBundleCenter::LocalFileOf(const std::string& path) {
  // Other text is returned unchanged, and whether the file exists is not checked here.
  if (!path.starts_with(engine::AppPaths::kPackagedScheme)) return path;
  std::string why;
  if (auto file = engine::AppPaths::PackagedFilePath(path, &why)) return *file;
  engine::Log::Warning("AssetBundleCenter: " + path + " names no streaming file: " + why);
  return {};
}

std::shared_ptr<engine::AssetBundle> AssetBundleCenter::LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath,
                                                                             bool keepLoaded) {
  const std::string owner = engine::SceneManager::activeSceneName();
  for (const LoadedBundle& record : bundles_) {
    if (record.path() != absoluteLocalAssetPath) continue;
    if (record.IsAlive()) return record.bundle();
    break;  // only the first record of a path is consulted
  }
  const std::filesystem::path file = LocalFileOf(absoluteLocalAssetPath);
  // An empty path means the packaged address could not be resolved; LocalFileOf has already logged
  // why.
  if (file.empty()) return nullptr;
  auto bundle = engine::AssetBundle::LoadFromFile(file);
  if (!bundle || !bundle->isLoaded()) return nullptr;
  bundles_.emplace_back(bundle, absoluteLocalAssetPath, keepLoaded, owner);
  return bundle;
}

void AssetBundleCenter::OnEnable() {
  loadedHandler_.reset();
  unloadedHandler_.reset();
  engine::Ref<AssetBundleCenter> self(this);
  loadedHandler_ = engine::SceneManager::AddSceneLoaded([self](engine::Scene& scene, engine::LoadSceneMode mode) {
    if (self) self->OnSceneLoaded(scene, mode);
  });
  unloadedHandler_ = engine::SceneManager::AddSceneUnloaded([self](const std::string& name) {
    if (self) self->OnSceneUnloaded(name);
  });
}

void AssetBundleCenter::OnDestroy() {
  // The handlers hold only a Ref, so they would do nothing; removing them
  // keeps the scene events' lists short across a long run.
  loadedHandler_.reset();
  unloadedHandler_.reset();
}

void AssetBundleCenter::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode) {
  engine::Log::Info("SCENE LOADED: " + scene.name() + ", " + engine::LoadSceneModeName(mode));
  // A bundle opened while "Home" is active is not marked by the load that began that visit. It
  // stays open through the next unload, is marked when "Home" loads again, and is closed by the
  // unload after that.
  for (LoadedBundle& record : bundles_)
    if (record.ownerScene() == scene.name()) record.set_sceneEntered(true);
}

// The caller passes the scene name already in lower case; only the owner's name is folded here.
bool AssetBundleCenter::CanUnload(const LoadedBundle& record, const std::string& lowerSceneName) const {
  return engine::ToLowerAscii(record.ownerScene()) == lowerSceneName && !record.keepLoaded() &&
         record.sceneEntered() && record.IsAlive();
}

void AssetBundleCenter::OnSceneUnloaded(const std::string& sceneName) {
  engine::Log::Info("SCENE UNLOADED: " + sceneName);
  const std::string lower = engine::ToLowerAscii(sceneName);
  for (const LoadedBundle& record : bundles_) {
    if (!CanUnload(record, lower)) continue;
    // An exception from one bundle must not stop the others from being unloaded. The records stay
    // in place during this loop and are removed in the pass below.
    try {
      record.bundle()->Unload(true);
    } catch (const std::exception&) {
      engine::Log::Warning("The bundle is unloaded " + record.bundle()->name());
    }
  }
  // Bundles closed above are no longer alive and drop out here. The second CanUnload test also
  // drops a record whose unload threw and left its bundle open.
  std::vector<LoadedBundle> kept;
  for (LoadedBundle& record : bundles_)
    if (record.IsAlive() && !CanUnload(record, lower)) kept.push_back(std::move(record));
  bundles_ = std::move(kept);
}
