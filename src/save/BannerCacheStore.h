#pragma once
// BannerCacheStore:
//   "AdsBannersCacheKey"         the cached collection, GameExtensions::ToJson text
//   "BannerClickedKey_" + id     int, clicked when above 0
// Only one collection is cached; SaveBanners replaces it. GetCachedBanners
// gives a new EmptyBannerCollection (always expired, so the caller fetches)
// when nothing is cached, and also, with one warning, when the cached text
// does not read back as a collection (damaged preference data); a cached
// text nested deeper than an answer may be ("Cloud banners: answer nested too
// deep", written by a build that took such answers) is also deleted, so it
// is not read again at every start. The store sets no lifetime of its own:
// the collection's Expired decides.
#include "save/IBannerCacheStore.h"
#include "save/PreferenceStoreBase.h"

class BannerCacheStore : public PreferenceStoreBase, public IBannerCacheStore {
 public:
  static constexpr std::string_view kCacheKey = "AdsBannersCacheKey";
  static constexpr std::string_view kClickedPrefix = "BannerClickedKey_";

  BannerCacheStore() = default;

  void SetClicked(std::string_view bannerId) override;
  bool IsClicked(std::string_view bannerId) const override;
  std::unique_ptr<CloudAdsBannerCollection> GetCachedBanners() override;
  void SaveBanners(const CloudAdsBannerCollection& collection) override;
};
