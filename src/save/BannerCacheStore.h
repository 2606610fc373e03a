#pragma once
// BannerCacheStore:
//   "AdsBannersCacheKey"         the cached collection's text
//   "BannerClickedKey_" + id     int, clicked when above 0
// Only one collection is cached; saving replaces it. The store keeps the
// text as given and sets no lifetime of its own: what the text says (read by
// CloudAdsBannerCache) decides.
#include "save/IBannerCacheStore.h"
#include "save/PreferenceStoreBase.h"

class BannerCacheStore : public PreferenceStoreBase, public IBannerCacheStore {
 public:
  static constexpr std::string_view kCacheKey = "AdsBannersCacheKey";
  static constexpr std::string_view kClickedPrefix = "BannerClickedKey_";

  BannerCacheStore() = default;

  void SetClicked(std::string_view bannerId) override;
  bool IsClicked(std::string_view bannerId) const override;
  std::string GetCachedBannersText() const override;
  void SaveBannersText(std::string_view text) override;
  void DeleteCachedBanners() override;
};
