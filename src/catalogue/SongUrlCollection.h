#pragma once
// SongUrlCollection: a song's bundle URLs, one entry per difficulty. A new
// collection holds easy, normal, hard and hell in that order, without URLs;
// a stored one replaces the list whole.
//
// A difficulty without a URL of its own falls back to the normal entry, for
// both the URL and the local file. A collection without a normal entry gives
// an empty path and URL for such a difficulty, so nothing is downloaded or
// deleted for it.
#include <string>
#include <vector>

#include "catalogue/SongUrl.h"

class SongUrlCollection {
 public:
  std::vector<SongUrl> songUrls{{Difficulty::easy, {}},
                                {Difficulty::normal, {}},
                                {Difficulty::hard, {}},
                                {Difficulty::hell, {}}};

  std::string AbsoluteAssetBundlePath(const std::string& songId, Difficulty difficulty) const;
  // The URL for `difficulty`, else the normal entry's (empty when neither).
  std::string AssetUrl(Difficulty difficulty) const;
  // Deletes the bundle file of every entry with a URL, in list order. False
  // when one of them could not be deleted.
  bool CleanCache(const std::string& songId) const;
  // Sets the URL of the first entry of `difficulty` (nothing without one).
  void SaveAssetUrl(std::string url, Difficulty difficulty);

 private:
  const SongUrl* Find(Difficulty difficulty) const;
};
