#pragma once
// LoadingSceneTransition: the start-up loader, the one component of the
// start-up scene that the engine runs first. Before its first frame it loads
// every bundle that `gameAssetManager` lists from the streaming-assets
// folder into that registry, then every discrete image file and every asset
// of every stored bundle as a sprite, while `headerText` shows the phase and
// `progressBar` the share of it done; when the last asset is handled it
// replaces the start-up scene with `sceneToLoad`.
//
// States (SetLoadingState runs the entry action only when the state
// changes; the state is set before the action runs):
//   LOADING_ASSETBUNDLES  "Loading AssetBundles"; the bundle phase begins
//                         (with usingAssetPacks on, nothing more happens)
//   LOADING_DISCRETE      queues the discrete names, then LOADING_ASSETS at
//                         once (usingAssetPacks on: "Loading discrete pack")
//   LOADING_ASSETS        "Loading assets"; the asset phase begins
//   LOADING_COMPLETE      "Loading complete"; LoadNextScene()
//   LOADING_ERROR         "Error loading assets"; the bar at 0; final
//
// Streaming files are read through the engine's web request (the file
// transport), one request at a time, at FileHelper::GetStreamingAssetPath
// of the listed name. A bundle is stored under the last path component of
// its name ("packs/b1" as "b1"); a sprite under its asset name.
//
// Where the plain sequence would leave the start-up screen stuck for ever:
// - an empty bundle phase goes straight on to LOADING_DISCRETE, and an empty
//   asset phase straight to LOADING_COMPLETE;
// - a file that is missing or cannot be read counts as a connection error:
//   for a bundle it is LOADING_ERROR; for a discrete image it logs an error
//   and counts as handled, as do bytes that are not an image, so the phase
//   still completes;
// - a bundle file that is read but does not open as a bundle (a damaged
//   archive) is LOADING_ERROR too;
// - a bundle key or asset name met a second time is logged and counted; the
//   registry keeps the first entry;
// - no registry set: an error line and LOADING_ERROR.
// After LOADING_ERROR the bundle routine still walks the rest of its list,
// but stores and counts nothing more.
//
// Progress log lines ("AssetBundleLoad Progress: ", "Asset Load Progress: ")
// carry "<loaded> <total> <fraction>", the fraction a float in shortest
// round-trip form ("1", "0.5", "0.33333334").
#include <deque>
#include <memory>
#include <string>

#include "app/LoadingState.h"
#include "catalogue/AssetBundleDownloadInfo.h"
#include "catalogue/GameAssetManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/ProgressBar.h"

class LoadingSceneTransition : public engine::Component {
  ENGINE_COMPONENT(LoadingSceneTransition)

 public:
  bool usingAssetPacks = false;
  std::string sceneToLoad;
  engine::Ref<engine::Text> headerText;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<GameAssetManager> gameAssetManager;

  LoadingState currentState() const { return currentState_; }
  int totalCount() const { return totalCount_; }
  int loadedCount() const { return loadedCount_; }
  size_t queuedAssetCount() const { return assetLoadQueue_.size(); }

  void SetLoadingState(LoadingState state);
  // Loads `sceneToLoad` as the only scene (the start-up scene goes).
  void LoadNextScene();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // "<loaded> <total> <fraction>" as the progress log lines write it.
  static std::string ProgressText(int loaded, int total, float fraction);

 private:
  void SetHeader(const char* text);
  void SetProgress(float fraction);
  void BeginBundlePhase();
  void QueueDiscreteAssets();
  void BeginAssetPhase();
  // loadedCount / totalCount in float, shown on the bar.
  float UpdateProgress();

  static engine::Routine LoadBundles(engine::Ref<LoadingSceneTransition> self, std::deque<std::string> names);
  static engine::Routine LoadAssets(engine::Ref<LoadingSceneTransition> self);
  void StoreBundle(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle);
  void StoreSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite);

  LoadingState currentState_ = LoadingState::LOADING_STARTUP;
  int totalCount_ = 0;
  int loadedCount_ = 0;
  std::deque<AssetBundleDownloadInfo> assetLoadQueue_;
};
