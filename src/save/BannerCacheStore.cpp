/*
 * Passes the banner text and the per-banner click marks straight to the preference store.
 */
#include "save/BannerCacheStore.h"

void BannerCacheStore::SetClicked(std::string_view bannerId) {
  Set(std::string(kClickedPrefix) + std::string(bannerId), int32_t{1});
}

bool BannerCacheStore::IsClicked(std::string_view bannerId) const {
  // An absent mark reads as 0, so not clicked.
  return Get<int32_t>(std::string(kClickedPrefix) + std::string(bannerId), 0) > 0;
}

std::string BannerCacheStore::GetCachedBannersText() const {
  // A saved empty text reads the same as no cache.
  return Get<std::string>(kCacheKey, "").value_or("");
}

void BannerCacheStore::SaveBannersText(std::string_view text) { Set(kCacheKey, std::string(text)); }

void BannerCacheStore::DeleteCachedBanners() { Delete(kCacheKey); }
