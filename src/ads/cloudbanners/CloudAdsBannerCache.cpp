/*
 * Reads and writes the banner collection as text in the store it is given. GetCachedBanners sorts
 * out missing, too deeply nested and unreadable text in that order, and each of these gives a
 * collection that counts as expired, not a null pointer.
 */
#include "ads/cloudbanners/CloudAdsBannerCache.h"

#include "ads/EmptyBannerCollection.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "save/IBannerCacheStore.h"
#include "util/GameExtensions.h"

namespace CloudAdsBannerCache {

std::unique_ptr<CloudAdsBannerCollection> GetCachedBanners(IBannerCacheStore& store) {
  const std::string text = store.GetCachedBannersText();
  if (text.empty()) return std::make_unique<EmptyBannerCollection>();
  bool tooDeep = false;
  auto cached = CloudAdsBannerCollection::FromJson(text, &tooDeep);
  // Tested before the general failure so that only text nested too deep is deleted; other
  // unreadable text stays in the store until SaveBanners replaces it.
  if (tooDeep) {
    engine::Log::Warning(std::string("Cloud banners: ") + engine::kAnswerTooDeep + "; the cached copy is dropped");
    store.DeleteCachedBanners();
    return std::make_unique<EmptyBannerCollection>();
  }
  if (!cached) {
    engine::Log::Warning("BannerCacheStore: the cached banner collection is unreadable; fetching a new one");
    return std::make_unique<EmptyBannerCollection>();
  }
  return std::make_unique<CloudAdsBannerCollection>(std::move(*cached));
}

void SaveBanners(IBannerCacheStore& store, const CloudAdsBannerCollection& collection) {
  store.SaveBannersText(GameExtensions::ToJson(collection));
}

}  // namespace CloudAdsBannerCache
