/*
 * Loads bundles and loose images one after another in coroutines, hands them to the asset registry
 * and then switches scene. Start enters the bundle phase; the coroutine that handles a phase's
 * last item calls SetLoadingState itself, and that call starts the next phase. Both phases share
 * the two counters, which are reset on entry, so one phase has to be finished before the other
 * begins. The coroutines are static and hold a Ref to the component, which they test after each
 * wait because it may have gone meanwhile.
 */
#include "app/LoadingSceneTransition.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "util/FileHelper.h"

namespace {

// The streaming folder joined with `name`: the packaged address reads the
// same on every platform, and the web request's file transport serves it.
std::string StreamingPath(const std::string& name) { return FileHelper::GetStreamingAssetPath(name); }

std::string FileNamePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A streaming file that is missing answers 404 through the file transport;
// for a read of the app's own files that is as much a failed connection as
// one that could not be read at all.
bool ReadFailed(const engine::WebRequest& request) {
  return request.isConnectionError() || request.responseCode() != 200;
}

std::string ReadFailure(const engine::WebRequest& request) {
  return request.isConnectionError() ? request.error() : "status " + std::to_string(request.responseCode());
}

// One bundle read from the streaming folder: its bytes through the web
// request, then opened as a bundle on the asset worker.
struct BundleReply {
  // Separates a failed read from a file that was read but did not open; in the second case this
  // stays false and bundle is null.
  bool connectionError = false;
  std::shared_ptr<engine::AssetBundle> bundle;
  std::string error;
};

// Path and name are taken by value because the coroutine outlives the calling expression's
// arguments across its waits. The result travels through the shared reply, which both the caller
// and this routine keep alive.
engine::Routine RequestBundle(std::string path, std::string name, std::shared_ptr<BundleReply> reply) {
  auto request = engine::WebRequest::Get(path);
  co_await request;
  if (ReadFailed(*request)) {
    reply->connectionError = true;
    reply->error = ReadFailure(*request);
    co_return;
  }
  auto open = engine::AssetBundle::LoadFromMemoryAsync(request->bytes(), std::move(name));
  co_await open;
  reply->bundle = open->assetBundle();
  reply->error = open->error();
}

}  // namespace

std::string LoadingSceneTransition::ProgressText(int loaded, int total, float fraction) {
  char number[32];
  // to_chars writes no terminating zero, so the string is built from the range up to written.ptr.
  // The shortest form of a float fits easily in 32 characters: 1 of 3 gives "1 3 0.33333334".
  const auto written = std::to_chars(number, number + sizeof number, fraction);
  return std::to_string(loaded) + " " + std::to_string(total) + " " + std::string(number, written.ptr);
}

void LoadingSceneTransition::Start() {
  // Emptied first, because the asset phase counts whatever is in the queue.
  assetLoadQueue_.clear();
  SetLoadingState(LoadingState::LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::RemapReferences(const engine::CloneMap& map) {
  // Covers the three Ref members; another Ref to a scene object would need its own line here.
  map.Remap(headerText);
  map.Remap(progressBar);
  map.Remap(gameAssetManager);
}

void LoadingSceneTransition::SetLoadingState(LoadingState state) {
  if (state == currentState_) return;
  // Set before the action because actions can change the state again from inside this call: with
  // no bundles, BeginBundlePhase moves on to LOADING_DISCRETE at once. Assigning afterwards would
  // overwrite that newer state.
  currentState_ = state;
  switch (state) {
    case LoadingState::LOADING_STARTUP:
      break;
    case LoadingState::LOADING_ASSETBUNDLES:
      SetHeader("Loading AssetBundles");
      if (!usingAssetPacks) BeginBundlePhase();
      break;
    case LoadingState::LOADING_DISCRETE:
      if (usingAssetPacks) {
        SetHeader("Loading discrete pack");
        break;
      }
      // Queuing has to come before the state change, since BeginAssetPhase takes its total from
      // the queue and starts working on it.
      QueueDiscreteAssets();
      SetLoadingState(LoadingState::LOADING_ASSETS);
      break;
    case LoadingState::LOADING_ASSETS:
      SetHeader("Loading assets");
      BeginAssetPhase();
      break;
    case LoadingState::LOADING_COMPLETE:
      SetHeader("Loading complete");
      LoadNextScene();
      break;
    case LoadingState::LOADING_ERROR:
      SetHeader("Error loading assets");
      SetProgress(0);
      break;
  }
}

void LoadingSceneTransition::LoadNextScene() { engine::SceneManager::LoadScene(sceneToLoad); }

void LoadingSceneTransition::SetHeader(const char* text) {
  if (headerText) headerText->text = text;
}

void LoadingSceneTransition::SetProgress(float fraction) {
  if (progressBar) progressBar->set_PercentComplete(fraction);
}

float LoadingSceneTransition::UpdateProgress() {
  // Both phases leave early when their total is 0, so the divisor is at least 1 here. The casts
  // keep the fraction: 1 of 4 gives 0.25, where integer division would give 0.
  const float fraction = static_cast<float>(loadedCount_) / static_cast<float>(totalCount_);
  SetProgress(fraction);
  return fraction;
}

void LoadingSceneTransition::BeginBundlePhase() {
  if (!gameAssetManager) {
    engine::Log::Error("LoadingSceneTransition: no GameAssetManager is set; nothing can be loaded");
    SetLoadingState(LoadingState::LOADING_ERROR);
    return;
  }
  std::vector<std::string> names = gameAssetManager->GetAssetBundleNameList();
  loadedCount_ = 0;
  totalCount_ = static_cast<int>(names.size());
  // With no names the coroutine would never reach its completion check, so the next phase is
  // entered from here.
  if (names.empty()) {
    engine::Log::Info("All asset bundles loaded");
    SetLoadingState(LoadingState::LOADING_DISCRETE);
    return;
  }
  // The names are copied into a deque that the coroutine owns, as the local vector ends with this
  // call.
  StartCoroutine(LoadBundles(engine::Ref<LoadingSceneTransition>(this), {names.begin(), names.end()}));
}

engine::Routine LoadingSceneTransition::LoadBundles(engine::Ref<LoadingSceneTransition> self,
                                                    std::deque<std::string> names) {
  while (!names.empty()) {
    const std::string path = StreamingPath(names.front());
    names.pop_front();
    const std::string key = FileNamePart(path);
    auto reply = std::make_shared<BundleReply>();
    co_await RequestBundle(path, key, reply);
    // The component may have been destroyed during the wait; nothing of it may be touched before
    // this test.
    if (!self) co_return;
    if (reply->connectionError) {
      engine::Log::Error("Could not read asset bundle " + key + ": " + reply->error);
      self->SetLoadingState(LoadingState::LOADING_ERROR);
      continue;
    }
    // Bundles that arrive after a failure are discarded uncounted. loadedCount_ therefore stays
    // below totalCount_, and the completion check cannot lead out of the error state.
    if (self->currentState_ == LoadingState::LOADING_ERROR) continue;
    if (!reply->bundle) {
      engine::Log::Error("Asset bundle " + key + " does not open as a bundle");
      self->SetLoadingState(LoadingState::LOADING_ERROR);
      continue;
    }
    engine::Log::Info("Loaded asset bundle: " + reply->bundle->name());
    // The bundle is moved away here, so its name has to be logged before.
    self->StoreBundle(key, std::move(reply->bundle));
    // Counted even when the key was already stored; otherwise the total would never be reached and
    // loading would stop here.
    ++self->loadedCount_;
    const float progress = self->UpdateProgress();
    engine::Log::Info("AssetBundleLoad Progress: " +
                      ProgressText(self->loadedCount_, self->totalCount_, progress));
    // Equality is reached only with the last name, when each one has been counted. The state
    // change resets both counters and may start LoadAssets before it returns, so nothing after it
    // may rely on them.
    if (self->totalCount_ == self->loadedCount_) {
      engine::Log::Info("All asset bundles loaded");
      self->SetLoadingState(LoadingState::LOADING_DISCRETE);
    }
  }
}

void LoadingSceneTransition::StoreBundle(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle) {
  // The bundle is moved into the call, so the message can use only the key. Without a registry the
  // condition is false and the bundle is dropped without a message.
  if (gameAssetManager && !gameAssetManager->AddAssetBundle(key, std::move(bundle)))
    engine::Log::Error("Asset bundle " + key + " is already stored; the first one stays");
}

void LoadingSceneTransition::QueueDiscreteAssets() {
  if (!gameAssetManager) return;
  // The null bundle marks a loose file: LoadAssets reads such a record from the streaming folder
  // instead of from a bundle.
  for (const std::string& name : gameAssetManager->discreteAssetNameList)
    assetLoadQueue_.emplace_back(name, std::nullopt, nullptr, 0, 0);
}

void LoadingSceneTransition::BeginAssetPhase() {
  loadedCount_ = 0;
  totalCount_ = 0;
  if (gameAssetManager) {
    for (const auto& [key, bundle] : gameAssetManager->AssetBundles()) {
      for (const std::string& assetName : bundle->GetAllAssetNames()) {
        engine::Log::Info("Loading " + assetName + " from bundle " + bundle->name());
        // Appended behind the discrete names, which are therefore loaded first. If both hold the
        // same asset name, the discrete image is stored and the bundle's sprite is turned away.
        assetLoadQueue_.emplace_back(assetName, std::nullopt, bundle, 0, 0);
      }
    }
  }
  // Taken after both sources are queued: 2 discrete names and 3 bundle assets make 5.
  totalCount_ = static_cast<int>(assetLoadQueue_.size());
  if (totalCount_ == 0) {
    engine::Log::Info("All assets loaded");
    SetLoadingState(LoadingState::LOADING_COMPLETE);
    return;
  }
  StartCoroutine(LoadAssets(engine::Ref<LoadingSceneTransition>(this)));
}

engine::Routine LoadingSceneTransition::LoadAssets(engine::Ref<LoadingSceneTransition> self) {
  while (!self->assetLoadQueue_.empty()) {
    // Moved out before the pop destroys the queue entry; the local record keeps the name and the
    // bundle available across the wait.
    AssetBundleDownloadInfo info = std::move(self->assetLoadQueue_.front());
    self->assetLoadQueue_.pop_front();
    if (info.assetBundle) {
      auto load = info.assetBundle->LoadAssetAsync<engine::Sprite>(info.assetName);
      co_await load;
      if (!self) co_return;
      engine::Log::Info("Finished load of " + info.assetName);
      self->StoreSprite(info.assetName, load->asset());
    } else {
      auto request = engine::WebRequest::Get(StreamingPath(info.assetName));
      co_await request;
      if (!self) co_return;
      // Unlike a bundle, a failed image does not change the state; it is logged and falls through
      // to the count below.
      if (ReadFailed(*request)) {
        engine::Log::Error("Could not read discrete asset " + info.assetName + ": " + ReadFailure(*request));
      } else {
        engine::Log::Info("Finished discrete load of " + info.assetName);
        if (auto sprite = GameAssetManager::GenerateSpriteFromRawImage(request->bytes()))
          self->StoreSprite(info.assetName, std::move(sprite));
        else
          engine::Log::Error("Discrete asset " + info.assetName + " is not an image");
      }
    }
    // Every record counts as handled, stored or not, so the phase completes.
    ++self->loadedCount_;
    const float progress = self->UpdateProgress();
    engine::Log::Info("Asset Load Progress: " + ProgressText(self->loadedCount_, self->totalCount_, progress));
    // Nothing is queued during this phase, so the counts meet exactly at the last record and the
    // scene change is requested once.
    if (self->totalCount_ == self->loadedCount_) {
      engine::Log::Info("All assets loaded");
      self->SetLoadingState(LoadingState::LOADING_COMPLETE);
    }
  }
}

void LoadingSceneTransition::StoreSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
  // As in StoreBundle, a refused duplicate is only logged, and the caller still counts it.
  if (gameAssetManager && !gameAssetManager->AddSpriteAsset(name, std::move(sprite)))
    engine::Log::Error("Asset " + name + " is already stored; the first one stays");
}
