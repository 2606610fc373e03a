#pragma once
// SongUrl: one difficulty's bundle URL of a song, and the local file that
// bundle is downloaded to.
#include <string>

#include "app/Difficulty.h"

struct SongUrl {
  Difficulty difficultMode = Difficulty::normal;
  std::string assetUrl;  // empty: no bundle for this difficulty

  bool IsValid() const { return !assetUrl.empty(); }

  // data folder + "/bundles/" + songId + the bundle suffix of `difficulty`
  // ("-easy", "", "-hard", "-hell"). It does not read this entry's fields.
  // Empty when songId is outside SafeFileId's set: such an id never becomes
  // a path.
  static std::string AbsoluteAssetBundlePath(const std::string& songId, Difficulty difficulty);
  // Deletes the file at this entry's path for songId (nothing for an unsafe
  // id). False when the file store could not delete it.
  bool CleanCache(const std::string& songId) const;
};
