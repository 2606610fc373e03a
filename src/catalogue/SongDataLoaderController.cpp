/*
 * Fetches the downloadable song catalogue once the remote config is loaded and hands it to the
 * play state. Update is the entry point and does nothing until the config is ready; it then
 * settles the expired cache and starts the download, whose callbacks finish the work. isStarted
 * stops a second start, and the static isDownloaded tells that the attempt is over, whether or not
 * it brought a catalogue.
 */
#include "catalogue/SongDataLoaderController.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/BundleFileCheck.h"
#include "catalogue/SongData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "online/ApplicationClient.h"
#include "online/IAssetClient.h"
#include "online/RemoteConfig.h"
#include "save/IFileStore.h"
#include "save/IProfileStore.h"
#include "save/ProfileStore.h"
#include "save/StoreRegistry.h"
#include "util/DebugLog.h"

bool SongDataLoaderController::isDownloaded = false;

namespace {
// The constant exists to run this registration during static initialisation. The reset lets a new
// World load the catalogue again in the same process.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { SongDataLoaderController::isDownloaded = false; });
  return true;
}();
}  // namespace

void SongDataLoaderController::Update() {
  if (isStarted || isDownloaded) return;
  if (!RemoteConfig::ins || !RemoteConfig::ins->isLoad) return;
  // Either switch below 1 skips the download, and the step still counts as finished.
  if (GameConstants::ISCLLAPI < 1 || GameConstants::ETLSD < 1) {
    isDownloaded = true;
    return;
  }
  isStarted = true;
  const std::string url = defaultSongData ? defaultSongData->CloudSongDataUrl() : GameConstants::SONGDTURL;
  if (url.empty()) {
    // isStarted is already set, so Update does not try again; isDownloaded stays false on this
    // path.
    startedWithoutUrl_ = true;
    return;
  }

  // Must be read before SetSongDataCacheTime below, which replaces the time that the expiry is
  // judged by.
  const bool expired = SongData::IsExpired();
  engine::Log::Info(std::string("Expired: ") + (expired ? "True" : "False"));
  const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
  if (expired) {
    IFileStore& files = StoreRegistry::Instance().GetFileStore();
    if (files.Exists(path)) {
      engine::Log::Info("Remove expired song data");
      files.Delete(path);
    }
    StoreRegistry::Instance().GetProfileStore().SetSongDataCacheTime(engine::WallClock::LocalNow());
  }
  if (!ApplicationClient::Instance) {
    engine::Log::Error("SongDataLoaderController: no ApplicationClient; the built-in catalogue stays");
    OnDownloadSongDataFailed();
    return;
  }
  // The download can end after this component is gone; the Ref then tests false and the callback
  // does nothing.
  engine::Ref<SongDataLoaderController> self(this);
  DownloadCheck check = BundleFileCheck::Check();
  check.maxBodyBytes = GameConstants::MAXSDTBYTES;
  ApplicationClient::Instance->AssetClient().Download(
      url, path, [self] { if (self) self->OnDownloadedSongDataSuccessfully(); },
      [self] { if (self) self->OnDownloadSongDataFailed(); }, nullptr, true, std::move(check));
}

std::shared_ptr<SongData> SongDataLoaderController::ReadCachedCatalogue() const {
  const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
  // Opened directly, not through the scene cache: the catalogue stays open
  // for the process.
  auto bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) return nullptr;
  std::string name;
  for (const std::string& asset : bundle->GetAllAssetNames()) {
    DebugLog::Log("DOWNLOAD SongData COMPLETE " + asset);
    // The first name containing ".asset" wins. The loop still runs to the end so that every asset
    // name is logged.
    if (name.empty() && asset.find(".asset") != std::string::npos) name = asset;
  }
  if (name.empty()) {
    engine::Log::Error("SongDataLoaderController: the catalogue bundle holds no \".asset\"");
    return nullptr;
  }
  auto json = bundle->LoadAsset<engine::JsonAsset>(name);
  if (!json) {
    engine::Log::Error("SongDataLoaderController: " + name + " is not a JSON data asset");
    return nullptr;
  }
  std::string error;
  auto data = SongData::FromJson(json->json(), &error, "downloaded " + name);
  if (!data) engine::Log::Error("SongDataLoaderController: " + name + " is not a song catalogue: " + error);
  return data;
}

// File and stored time go together, so no time is left behind for a catalogue that no longer
// exists.
void SongDataLoaderController::DiscardCachedCatalogue() const {
  StoreRegistry::Instance().GetFileStore().Delete(SongData::AbsoluteCachedSongDataAssetPath());
  StoreRegistry::Instance().GetProfileStore().Delete(ProfileStore::kSongDataCacheKey);
}

void SongDataLoaderController::OnDownloadedSongDataSuccessfully() {
  std::shared_ptr<SongData> data = ReadCachedCatalogue();
  // Set for an unreadable bundle too: the attempt is over, and the play state keeps the catalogue
  // it has.
  isDownloaded = true;
  if (!data) {
    DiscardCachedCatalogue();
    return;
  }
  if (LevelController::ins) LevelController::ins->PrepareListSong(data);
  // Works on the new catalogue's songs, as their ids and bundle URLs decide which files are
  // deleted.
  data->ClearExpiredSongAssets();
}

// Also called directly by Update when there is no ApplicationClient. The address is worked out
// again only for the log, and is redacted there.
void SongDataLoaderController::OnDownloadSongDataFailed() {
  isDownloaded = true;
  const std::string url = defaultSongData ? defaultSongData->CloudSongDataUrl() : GameConstants::SONGDTURL;
  engine::Log::Error("Load song data failed: " + engine::RedactUrl(url));
}
