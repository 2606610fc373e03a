#pragma once
// SongData: a song catalogue, an engine data asset. The play state holds
// three of them (the main catalogue, the character-test catalogue and the
// current event's), all as std::shared_ptr, and shares their songs by
// reference. Nothing writes a catalogue back.
//
// Loading: Resources::Load<SongData>(path) reads the JSON data asset
// "<path>.json" from the content folder; the downloaded catalogue is the
// same JSON inside a bundle (SongDataLoaderController). SongDataReader says
// how the JSON maps onto the fields (keys are the field names).
//
// The cached downloaded catalogue lives at data folder + "/" +
// ResourceCachedSongDataAssetPath; its refresh time is the profile store's
// "CachedSongDataKey" (local time).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/GameMode.h"
#include "catalogue/EventData.h"
#include "catalogue/Song.h"
#include "catalogue/WeekRelationship.h"
#include "engine/scene/Resources.h"

class SongData {
 public:
  static constexpr std::string_view ResourceCachedSongDataAssetPath = "Cached/SongData/cachedSongData";

  std::vector<std::shared_ptr<Song>> listSong;
  EventData eventData;
  std::vector<std::string> listNewSongsID;
  // The catalogue's own week graph; empty when it brings none. The records
  // are shared: the play state's graph holds these very records (and sorts
  // them in place).
  std::vector<std::shared_ptr<WeekRelationship>> weeksRelationships;
  std::string cloudSongDataUrl;  // address of the downloadable catalogue bundle

  // "SONGDTURL" when it is not empty, else cloudSongDataUrl (may be empty:
  // nothing to download).
  std::string CloudSongDataUrl() const;
  static std::string AbsoluteCachedSongDataAssetPath();
  // The profile store's catalogue-cache expiry ("NHEXSONG" hours).
  static bool IsExpired();

  // A new list, in catalogue order: every built-in song, and every other
  // song whose content the map delivery reports as on the device.
  std::vector<std::shared_ptr<Song>> listSongOffline() const;
  // A new list, in catalogue order, of the player's favourites in `mode`.
  std::vector<std::shared_ptr<Song>> GetFavoriteSongs(GameMode mode) const;
  // Cleans (bundle files and asset time) every song whose assets expired.
  void ClearExpiredSongAssets() const;
  // Cleans every song. True when every file could be deleted (or there was
  // none); the settings screen reports failure otherwise.
  bool CleanAllSongCaches();
  // Appends a server-built song (not called by the game).
  void AddSong(std::string songName, std::string fileId, std::string singer, std::string id);

  // The catalogue described by a JSON object, or none with the reason in
  // `error` (see SongDataReader); `source` names it in warnings.
  static std::shared_ptr<SongData> FromJson(const nlohmann::json& json, std::string* error = nullptr,
                                            const std::string& source = "catalogue");
};

namespace engine {
template <>
struct ResourceLoader<SongData> {
  // None for a missing path (quietly, as for any resource), and with one
  // error line for a file that is no catalogue.
  static std::shared_ptr<SongData> Load(const std::string& path);
};
}  // namespace engine
