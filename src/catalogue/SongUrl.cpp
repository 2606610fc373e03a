/*
 * Maps a song id and difficulty to the local bundle file, and deletes that file on request; both
 * go through the same id test.
 */
#include "catalogue/SongUrl.h"

#include "engine/store/AppPaths.h"
#include "save/IFileStore.h"
#include "save/StoreRegistry.h"
#include "util/GameExtensions.h"
#include "util/SafeFileId.h"

std::string SongUrl::AbsoluteAssetBundlePath(const std::string& songId, Difficulty difficulty) {
  if (!SafeFileId::IsSafe(songId)) return {};
  return engine::AppPaths::persistentDataPath().string() + "/bundles/" + songId +
         GameExtensions::GetDifficultyText(difficulty);
}

bool SongUrl::CleanCache(const std::string& songId) const {
  const std::string path = AbsoluteAssetBundlePath(songId, difficultMode);
  // Nothing to delete counts as success, so an unsafe id does not make
  // SongUrlCollection::CleanCache report failure.
  if (path.empty()) return true;
  return StoreRegistry::Instance().GetFileStore().Delete(path);
}
