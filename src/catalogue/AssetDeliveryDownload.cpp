/*
 * Finds a song's map object and runs the routines that bring it onto the device.
 * CheckAndDownloadMap drives the song's own download and, when that gives no map, goes through
 * FallBackToPack to LoadPack, which starts LoadPackRoutine on this component. That routine ends in
 * OnPackLoaded or OnPackLoadFailed, and both set isDone, the flag the fallback waits on. GetMap
 * then reads what was left behind: the bundle file on disk or currentPackBundle.
 */
#include "catalogue/AssetDeliveryDownload.h"

#include <filesystem>
#include <system_error>

#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetBundleCenter.h"
#include "catalogue/Song.h"
#include "catalogue/SongMapCheck.h"
#include "catalogue/TemplateObjects.h"
#include "engine/assets/AssetPackService.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "online/ApplicationClient.h"
#include "online/IAssetClient.h"
#include "online/IRequestResult.h"
#include "online/RequestContentResult.h"
#include "online/RequestProgress.h"
#include "online/RequestTextResult.h"
#include "save/IFileStore.h"
#include "save/StoreRegistry.h"
#include "util/FileHelper.h"
#include "util/SafeFileId.h"

namespace {

// An empty path, as given for ids that cannot name a file, counts as absent and never reaches the
// file store.
bool FileExists(const std::string& path) { return !path.empty() && StoreRegistry::Instance().GetFileStore().Exists(path); }

void ShowOverlayText(const std::string& text) {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->ShowCustomLoadingText(text);
}

}  // namespace

std::string AssetDeliveryDownload::MapProgressText(const std::string& songName, float progress) {
  return "Downloading map " + songName + "..." + std::to_string(static_cast<int>(progress * 100)) + "%";
}

// Truncates in two steps: 0.4568 becomes about 4568, and the integer division by 100 leaves 45.
std::string AssetDeliveryDownload::PackProgressText(float progress) {
  return "Downloading data..." + std::to_string(static_cast<int>(progress * 10000) / 100) + "%";
}

// Outside the built-in resources only the current pack is searched, not the other entries of
// loadedBundles, so a map from an earlier pack is no longer found once another pack has replaced
// it.
engine::GameObject* AssetDeliveryDownload::LoadMapObject(const std::string& name, bool isIncludeInBuild) const {
  if (isIncludeInBuild) return TemplateObjects::Get(engine::Resources::Load<engine::Template>("maps/" + name));
  if (!CurrentPackAlive()) return nullptr;
  return TemplateObjects::Get(currentPackBundle->LoadAsset<engine::Template>(name));
}

engine::GameObject* AssetDeliveryDownload::GetMap(const Song& song) const {
  engine::GameObject* map = nullptr;
  const std::string path = song.AbsoluteAssetBundlePath(LevelController::CurrentDifficulty());
  // A missing center, a file that does not open or a bundle without a map leaves `map` null, so
  // the search goes on with the lookups below.
  if (song.NeedToDownloadAsset() && FileExists(path)) {
    AssetBundleCenter* center = AssetBundleCenter::Instance();
    if (auto bundle = center ? center->LoadLocalAssetBundle(path, false) : nullptr) map = SongMapCheck::MapOf(*bundle);
  }
  if (!map) map = LoadMapObject(song.GetMapName(), song.isIncludeInBuild);
  if (!map && LevelController::CurrentDifficulty() != Difficulty::normal) map = LoadMapObject(song.id, song.isIncludeInBuild);
  return map;
}

// For a downloaded song only the file's presence counts; its content is inspected in
// CheckAndDownloadMap.
bool AssetDeliveryDownload::IsLoaded(const Song& song) const {
  if (song.NeedToDownloadAsset()) return FileExists(song.AbsoluteAssetBundlePath(LevelController::CurrentDifficulty()));
  return LoadMapObject(song.id, song.isIncludeInBuild) != nullptr;
}

// Marks are kept per bundle path, so the answer follows the current difficulty wherever the paths
// differ.
bool AssetDeliveryDownload::IsDamaged(const Song& song) const {
  return damagedMaps_.contains(song.AbsoluteAssetBundlePath(LevelController::CurrentDifficulty()));
}

bool AssetDeliveryDownload::IsDownloaded(const Song& song) const {
  if (song.NeedToDownloadAsset()) return FileExists(song.AbsoluteAssetBundlePath(LevelController::CurrentDifficulty()));
  // LoadPackRoutine stores this value after a local pack has opened.
  if (useLocalPackFiles)
    return engine::PreferenceStore::Default().GetInt(std::string(kDownloadedKeyPrefix) + song.weekId, 0) > 0;
  return SafeFileId::IsSafe(song.weekId) && engine::AssetPackService::Get().IsPackDownloaded(song.weekId);
}

// Returns normally after a failed load too, so callers must look for the map themselves. LoadPack
// clears isDone before its routine starts, which keeps a true left by an earlier load from ending
// the wait at once. The wait also ends when the component is destroyed, since nothing would set
// the flag then.
engine::Routine AssetDeliveryDownload::FallBackToPack(std::shared_ptr<Song> song, bool autoUnloadAsset) {
  engine::Ref<AssetDeliveryDownload> self(this);
  LoadPack(song, {}, {}, autoUnloadAsset);
  co_await engine::WaitUntil([self] { return !self || self->isDone; });
}

void AssetDeliveryDownload::DropKeptCopyWithoutMap(const Song& song, const std::string& path) {
  if (!FileExists(path)) return;
  std::string why;
  if (SongMapCheck::Inspect(path, &why) == SongMapCheck::Verdict::kHoldsMap) return;
  engine::Log::Warning("AssetDeliveryDownload: the kept map bundle of " + song.id + " holds no map (" + why +
                       "); removed, fetching it again");
  // Has to happen before the download starts: IsLoaded and GetMap go by the file's existence and
  // would keep picking up this copy.
  StoreRegistry::Instance().GetFileStore().Delete(path);
}

void AssetDeliveryDownload::MarkDamaged(const Song& song, const std::string& path) {
  // The insert succeeds only for a path not yet marked, so repeated failures within one check log
  // a single line. CheckAndDownloadMap erases the path first, which lets a later check log again.
  if (damagedMaps_.insert(path).second) engine::Log::Error(std::string(kMapNotFound) + song.id);
}

engine::Routine AssetDeliveryDownload::CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset) {
  engine::Ref<AssetDeliveryDownload> self(this);
  const std::string path = song->AbsoluteAssetBundlePath(LevelController::CurrentDifficulty());
  // Without a download to try, a built-in song is accepted by its flag alone, while another song
  // needs a map that can be found right now; otherwise its pack is loaded.
  if (!song->NeedToDownloadAsset() || path.empty() || !ApplicationClient::Instance) {
    if (song->isIncludeInBuild || GetMap(*song)) co_return;
    co_await FallBackToPack(song, autoUnloadAsset);
    co_return;
  }
  damagedMaps_.erase(path);
  DropKeptCopyWithoutMap(*song, path);
  // What the check found in the fetched body: a bundle that opens without
  // its map is the song's data damaged, not a failed connection.
  auto verdict = std::make_shared<SongMapCheck::Verdict>(SongMapCheck::Verdict::kHoldsMap);
  engine::Routine download =
      ApplicationClient::Instance->AssetClient().Download(song->AssetUrl(), path, true, SongMapCheck::Check(verdict));
  while (auto next = co_await download.NextYield()) {
    std::any item = std::move(*next);
    // The component may have been destroyed while the download was waiting, so no member is
    // touched before this test.
    if (!self) co_return;
    bool failed = static_cast<bool>(YieldedAs<RequestTextResult>(item));
    // The verdict starts as kHoldsMap, so a failure in which the check never reported kNoMap, such
    // as a lost connection, does not mark the song as damaged.
    if (failed && *verdict == SongMapCheck::Verdict::kNoMap) self->MarkDamaged(*song, path);
    if (auto progress = YieldedAs<RequestProgress>(item)) {
      ShowOverlayText(MapProgressText(song->songName, progress->GetProgress()));
    } else if (YieldedAs<RequestContentResult>(item)) {
      AssetBundleCenter* center = AssetBundleCenter::Instance();
      if (center && center->LoadLocalAssetBundle(path, false)) {
        self->isDone = true;
      } else {
        // Not a bundle: it must not count as the song's map.
        engine::Log::Error("AssetDeliveryDownload: the map bundle of " + song->id + " does not open; deleted");
        StoreRegistry::Instance().GetFileStore().Delete(path);
        failed = true;
      }
    }
    // The caller gets the failing item before the fallback starts. The component can disappear
    // during this yield, hence the second test of `self`; the loop then ends at the test above.
    co_yield item;
    if (!failed || !self) continue;
    if (song->isIncludeInBuild || self->GetMap(*song)) co_return;
    co_await self->FallBackToPack(song, autoUnloadAsset);
  }
}

void AssetDeliveryDownload::LoadPack(std::shared_ptr<Song> song, std::function<void()> onSuccess,
                                     std::function<void()> onFailed, bool autoUnloadAsset) {
  isDone = false;
  currentPackName.clear();
  // The bundle is erased from loadedBundles while currentPackBundle still points to it, because
  // the erase compares against that pointer; resetting first would leave the unloaded bundle in
  // the list. Unloading with true also takes the objects loaded from it, so map pointers obtained
  // earlier must not be used afterwards. Without autoUnloadAsset the old pack stays current until
  // the new one has loaded.
  if (autoUnloadAsset && CurrentPackAlive()) {
    currentPackBundle->Unload(true);
    std::erase(loadedBundles, currentPackBundle);
    currentPackBundle.reset();
  }
  StartCoroutine(LoadPackRoutine(std::move(song), std::move(onSuccess), std::move(onFailed)));
}

engine::Routine AssetDeliveryDownload::LoadPackRoutine(std::shared_ptr<Song> song, std::function<void()> onSuccess,
                                                       std::function<void()> onFailed) {
  const std::string pack = song->weekId;
  if (!SafeFileId::IsSafe(pack)) {
    OnPackLoadFailed(pack, "not a pack name", onFailed);
    co_return;
  }
  if (useLocalPackFiles) {
    const std::string address = FileHelper::GetStreamingAssetPath(pack);
    const std::filesystem::path file = AssetBundleCenter::LocalFileOf(address);
    std::shared_ptr<engine::AssetBundle> bundle;
    // An address with no local file skips the opening and reaches the same failure as a file that
    // does not open.
    if (!file.empty()) {
      auto opening = engine::AssetBundle::LoadFromFileAsync(file);
      co_await opening;
      bundle = opening->assetBundle();
    }
    if (!bundle) {
      OnPackLoadFailed(pack, "TEST_GAME : Error loading asset bundle : " + address, onFailed);
      co_return;
    }
    OnPackLoaded(pack, bundle, onSuccess);
    engine::PreferenceStore::Default().SetInt(std::string(kDownloadedKeyPrefix) + pack, 1);
    co_return;
  }
  std::shared_ptr<engine::AssetPackRequest> request = engine::AssetPackService::Get().RetrievePack(pack);
  while (true) {
    // Tested before any waiting, so a request that is already finished is delivered without losing
    // a frame or changing the overlay text.
    if (request->isDone()) {
      if (request->error() != engine::AssetPackError::None)
        OnPackLoadFailed(pack, engine::ToString(request->error()), onFailed);
      else
        OnPackLoaded(pack, request->assetBundle(), onSuccess);
      co_return;
    }
    ShowOverlayText(PackProgressText(request->progress()));
    if (request->status() == engine::AssetPackStatus::WaitingForWifi) {
      auto confirmation = engine::AssetPackService::Get().RequestCellularDataConfirmation();
      co_await confirmation;
      if (!confirmation->allowed()) {
        request->Cancel();
        OnPackLoadFailed(pack, "cancelled", onFailed);
        co_return;
      }
    }
    // Also reached after the player has allowed cellular data, which gives the service a frame to
    // leave its waiting state before the status is read again.
    co_await engine::NextFrame{};
  }
}

void AssetDeliveryDownload::OnPackLoaded(const std::string& packName, std::shared_ptr<engine::AssetBundle> bundle,
                                         const std::function<void()>& onSuccess) {
  // Set before the callback runs: if onSuccess starts another LoadPack, that call's reset to false
  // must not be overwritten here.
  isDone = true;
  currentPackBundle = bundle;
  currentPackName = packName;
  loadedBundles.push_back(std::move(bundle));
  if (onSuccess) onSuccess();
}

void AssetDeliveryDownload::OnPackLoadFailed(const std::string& packName, const std::string& message,
                                             const std::function<void()>& onFailed) {
  // As on success, the flag precedes the callback. currentPackName stays empty from LoadPack,
  // while currentPackBundle may still hold an earlier pack.
  isDone = true;
  engine::Log::Error("Couldn't load pack " + packName + " : " + message);
  if (onFailed) onFailed();
}

// currentPackBundle keeps its pointer, but CurrentPackAlive then sees an unloaded bundle, so
// LoadMapObject does not use it.
void AssetDeliveryDownload::UnloadAllCurrentAssets() {
  for (const auto& bundle : loadedBundles)
    if (bundle && bundle->isLoaded()) bundle->Unload(true);
  loadedBundles.clear();
}
