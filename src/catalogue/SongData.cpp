/*
 * Answers questions about a loaded catalogue and cleans its songs' cached files. The list methods
 * walk listSong, skip null entries and return new vectors that share the same Song objects, so a
 * change made through a result shows in the catalogue. Parsing is left to SongDataReader, which
 * both the content-folder loader below and the downloaded catalogue reach through FromJson.
 */
#include "catalogue/SongData.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/GameConstants.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/SongDataReader.h"
#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"
#include "engine/store/KeptDataFiles.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"

namespace {
// The folder of the cached catalogue, so its download's ".part" beside it is covered too.
const bool kKept = engine::KeptDataFiles::Declare(
    {std::filesystem::path(SongData::ResourceCachedSongDataAssetPath).parent_path().string()});
}  // namespace

std::string SongData::CloudSongDataUrl() const {
  return GameConstants::SONGDTURL.empty() ? cloudSongDataUrl : GameConstants::SONGDTURL;
}

std::string SongData::AbsoluteCachedSongDataAssetPath() {
  return engine::AppPaths::persistentDataPath().string() + "/" + std::string(ResourceCachedSongDataAssetPath);
}

bool SongData::IsExpired() { return StoreRegistry::Instance().GetProfileStore().IsSongDataCacheExpired(); }

std::vector<std::shared_ptr<Song>> SongData::listSongOffline() const {
  std::vector<std::shared_ptr<Song>> out;
  AssetDeliveryDownload* delivery = nullptr;
  for (const auto& song : listSong) {
    if (!song) continue;
    if (song->isIncludeInBuild) {
      out.push_back(song);
      continue;
    }
    // Looked up only once a song that is not built in turns up, then reused. With no delivery
    // instance such songs are left out.
    if (!delivery) delivery = AssetDeliveryDownload::Instance();
    if (delivery && delivery->IsDownloaded(*song)) out.push_back(song);
  }
  return out;
}

std::vector<std::shared_ptr<Song>> SongData::GetFavoriteSongs(GameMode mode) const {
  std::vector<std::shared_ptr<Song>> out;
  for (const auto& song : listSong)
    if (song && PlayerDataPrefs::IsFavoriteSong(mode, song->id)) out.push_back(song);
  return out;
}

void SongData::ClearExpiredSongAssets() const {
  // Expiry is checked per song, so songs still within their time keep their files.
  for (const auto& song : listSong)
    if (song && song->IsAssetExpired()) song->CleanAssetCache();
}

bool SongData::CleanAllSongCaches() {
  bool all = true;
  // A failure does not stop the loop: the remaining songs are still cleaned, and one failure is
  // enough to return false.
  for (const auto& song : listSong)
    if (song && !song->CleanAssetCache()) all = false;
  return all;
}

void SongData::AddSong(std::string songName, std::string fileId, std::string singer, std::string id) {
  // The parameter order differs from the Song constructor's, where id comes first. The flags mean
  // not unlocked, not online, with song data and with vocals.
  listSong.push_back(std::make_shared<Song>(std::move(id), std::move(fileId), std::move(songName), std::move(singer),
                                            false, false, true, true));
}

std::shared_ptr<SongData> SongData::FromJson(const nlohmann::json& json, std::string* error, const std::string& source) {
  return SongDataReader::Read(json, source, error);
}

namespace engine {

std::shared_ptr<SongData> ResourceLoader<SongData>::Load(const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;  // missing: the caller decides whether that matters
  std::string error;
  // The quoted path becomes the source name, so the reader's warnings point at this file.
  auto data = SongData::FromJson(asset->json(), &error, "'" + path + "'");
  if (!data) Log::Error("SongData: '" + path + "' is not a song catalogue: " + error);
  return data;
}

}  // namespace engine
