/*
 * Looks up and edits a song's URLs by difficulty, with the first entry of a difficulty winning
 * over duplicates.
 */
#include "catalogue/SongUrlCollection.h"

const SongUrl* SongUrlCollection::Find(Difficulty difficulty) const {
  for (const SongUrl& entry : songUrls)
    if (entry.difficultMode == difficulty) return &entry;
  return nullptr;
}

std::string SongUrlCollection::AbsoluteAssetBundlePath(const std::string& songId, Difficulty difficulty) const {
  const SongUrl* own = Find(difficulty);
  // An entry with an empty URL counts as absent: hard without a URL gives the normal file, so path
  // and AssetUrl stay in step.
  if (own && own->IsValid()) return SongUrl::AbsoluteAssetBundlePath(songId, own->difficultMode);
  const SongUrl* normal = Find(Difficulty::normal);
  if (!normal) return {};
  return SongUrl::AbsoluteAssetBundlePath(songId, normal->difficultMode);
}

std::string SongUrlCollection::AssetUrl(Difficulty difficulty) const {
  const SongUrl* own = Find(difficulty);
  if (own && own->IsValid()) return own->assetUrl;
  const SongUrl* normal = Find(Difficulty::normal);
  return normal ? normal->assetUrl : std::string();
}

bool SongUrlCollection::CleanCache(const std::string& songId) const {
  // Remembers a failure without stopping, so the remaining files are still deleted. Entries
  // without a URL are skipped, as their downloads use the normal file.
  bool all = true;
  for (const SongUrl& entry : songUrls)
    if (entry.IsValid() && !entry.CleanCache(songId)) all = false;
  return all;
}

void SongUrlCollection::SaveAssetUrl(std::string url, Difficulty difficulty) {
  for (SongUrl& entry : songUrls)
    if (entry.difficultMode == difficulty) {
      entry.assetUrl = std::move(url);
      return;
    }
}
