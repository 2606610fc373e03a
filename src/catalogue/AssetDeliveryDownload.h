#pragma once
// AssetDeliveryDownload: makes sure a song's stage map is on the device
// before a game and hands the map template object to the game scene. A map
// is built in ("maps/" + name in the built-in resources, for songs marked
// isIncludeInBuild), in the song's downloaded bundle (NeedToDownloadAsset),
// or in the asset pack named after the song's weekId: from the store's
// asset-pack service, or, with useLocalPackFiles, from the file of that name
// in the streaming folder. One process-lived component (Singleton) that
// runs its routines on itself.
//
//   GetMap(song)        the map template object for the current difficulty,
//                       or none: the downloaded bundle's first ".prefab"
//                       asset, else LoadMapObject(GetMapName()), else, off
//                       normal, LoadMapObject(id) (hard and hell share the
//                       "-hard" map; a missing suffixed map falls back).
//   IsLoaded(song)      a song that needs a download: its bundle file
//                       exists; otherwise LoadMapObject(id) finds a map.
//   IsDownloaded(song)  the bundle file exists; else with useLocalPackFiles
//                       the stored int "IsDownloaded" + weekId is above 0;
//                       else the pack service has the pack.
//   IsDamaged(song)     the song's latest map check fetched a bundle that
//                       opens but holds no map (SongMapCheck), so nothing
//                       was kept: its data is damaged, not out of reach.
//   CheckAndDownloadMap(song, autoUnloadAsset)
//                       a routine for the caller to run, yielding every item
//                       of the download so the caller waits on it: the
//                       cached bundle download (progress shown as
//                       "Downloading map {name}...{p}%"), which keeps a
//                       body only when it opens as a bundle holding its map
//                       (SongMapCheck). A kept bundle is used only while it
//                       holds its map; one that does not is removed (one
//                       warning line) and fetched again, once per check. A
//                       fetched bundle without its map logs "Map is not
//                       found from downloaded asset " + id and marks the
//                       song damaged. A download that fails (error status,
//                       empty body, not a bundle, no map, cut off, no
//                       connection) falls back to the week's pack, unless
//                       the map is found anyway. A song without a download
//                       ends within the frame when its map is built in or
//                       already loaded, else it loads the pack.
//   LoadPack(song, onSuccess, onFailed, autoUnloadAsset)
//                       starts the pack load and returns; progress shows as
//                       "Downloading data...{p}%". While the service waits
//                       for Wi-Fi the cellular-data dialog is shown once per
//                       wait and its answer read: yes goes back to polling,
//                       no cancels the request and fails with "cancelled".
//                       A failure logs "Couldn't load pack {weekId} :
//                       {message}" and calls onFailed; either way isDone is
//                       set.
//   UnloadAllCurrentAssets()
//                       unloads every pack bundle with its objects.
//
// Ids that cannot name a file (SafeFileId) give empty paths: nothing is
// downloaded or opened for them, and their pack load fails.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/assets/AssetBundle.h"
#include "engine/routine/Routine.h"

class Song;
namespace engine {
class GameObject;
}

class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
  ENGINE_COMPONENT(AssetDeliveryDownload)

 public:
  static constexpr const char* kDownloadedKeyPrefix = "IsDownloaded";
  // The error line of a song whose map cannot be had from its download.
  static constexpr const char* kMapNotFound = "Map is not found from downloaded asset ";

  bool isDone = false;
  std::shared_ptr<engine::AssetBundle> currentPackBundle;  // absent once unloaded
  std::vector<std::shared_ptr<engine::AssetBundle>> loadedBundles;
  std::string currentPackName;
  bool useLocalPackFiles = false;  // a scene setting

  engine::GameObject* GetMap(const Song& song) const;
  bool IsLoaded(const Song& song) const;
  bool IsDownloaded(const Song& song) const;
  bool IsDamaged(const Song& song) const;
  engine::Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset);
  void LoadPack(std::shared_ptr<Song> song, std::function<void()> onSuccess, std::function<void()> onFailed,
                bool autoUnloadAsset);
  void UnloadAllCurrentAssets();

  // The overlay texts, with the progress fraction truncated to a whole percent.
  static std::string MapProgressText(const std::string& songName, float progress);
  static std::string PackProgressText(float progress);

 private:
  engine::GameObject* LoadMapObject(const std::string& name, bool isIncludeInBuild) const;
  bool CurrentPackAlive() const { return currentPackBundle && currentPackBundle->isLoaded(); }
  engine::Routine LoadPackRoutine(std::shared_ptr<Song> song, std::function<void()> onSuccess,
                                  std::function<void()> onFailed);
  void OnPackLoaded(const std::string& packName, std::shared_ptr<engine::AssetBundle> bundle,
                    const std::function<void()>& onSuccess);
  void OnPackLoadFailed(const std::string& packName, const std::string& message, const std::function<void()>& onFailed);
  // Loads the pack and waits until some pack load has ended.
  engine::Routine FallBackToPack(std::shared_ptr<Song> song, bool autoUnloadAsset);
  // Removes the song's kept bundle at `path` unless it holds its map.
  void DropKeptCopyWithoutMap(const Song& song, const std::string& path);
  // Logs the song's missing map once and remembers its path as damaged.
  void MarkDamaged(const Song& song, const std::string& path);

  std::set<std::string> damagedMaps_;  // bundle paths whose fetched copy held no map
};
