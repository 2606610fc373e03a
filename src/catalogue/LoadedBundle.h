#pragma once
// LoadedBundle: AssetBundleCenter's record of one bundle it opened: the file
// it came from (the lookup key, exact text), whether scene unloads leave it
// alone, the scene that was active when it was opened, and whether a scene
// of that exact name has finished loading since.
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"

class LoadedBundle {
 public:
  LoadedBundle(std::shared_ptr<engine::AssetBundle> bundle, std::string path, bool keepLoaded, std::string ownerScene)
      : path_(std::move(path)), bundle_(std::move(bundle)), keepLoaded_(keepLoaded), ownerScene_(std::move(ownerScene)) {}

  const std::string& path() const { return path_; }
  const std::shared_ptr<engine::AssetBundle>& bundle() const { return bundle_; }
  bool keepLoaded() const { return keepLoaded_; }
  const std::string& ownerScene() const { return ownerScene_; }
  bool sceneEntered() const { return sceneEntered_; }
  void set_sceneEntered(bool value) { sceneEntered_ = value; }

  // The engine handle still names an open bundle (anyone may unload it).
  bool IsAlive() const { return bundle_ && bundle_->isLoaded(); }

 private:
  std::string path_;
  std::shared_ptr<engine::AssetBundle> bundle_;
  bool keepLoaded_;
  std::string ownerScene_;
  bool sceneEntered_ = false;
};
