#pragma once
// AssetCacheTimeStore: one cache stamp per downloaded asset, under
// "CachedAssetDataKey/" + GameExtensions::SanitizeKey(asset key), so keys
// that differ only in removed characters ("/", "?", "-" of a URL) share one
// stamp. Stamps are "MM/dd/yyyy HH:mm" (engine::FormatInvariantMinute), in
// UTC, seconds dropped: a stamp written at 10:42:59 counts from 10:42.
//
// IsExpired: no stamp is expired. Otherwise it logs "Cache asset time: " +
// the stamp + ", " + the age in hours (shortest decimal text) and is
// expired when the age is strictly greater than GameConstants::NHEXSONG
// hours, read at each call; a stamp in the future is not expired.
// A stamp that does not read in the exact form counts as expired, with one
// warning, instead of failing the caller's download; the next SetTime
// replaces it. SetTime stores the time it is given (callers pass UTC now).
#include "save/IAssetCacheTimeStore.h"
#include "save/PreferenceStoreBase.h"

class AssetCacheTimeStore : public PreferenceStoreBase, public IAssetCacheTimeStore {
 public:
  static constexpr std::string_view kKeyPrefix = "CachedAssetDataKey/";

  AssetCacheTimeStore() = default;

  bool IsExpired(std::string_view key) const override;
  void SetTime(const engine::DateTime& time, std::string_view key) override;

  // The preference key of an asset key.
  static std::string StampKey(std::string_view key);
};
