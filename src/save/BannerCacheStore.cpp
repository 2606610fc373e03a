#include "save/BannerCacheStore.h"

#include "ads/EmptyBannerCollection.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "util/GameExtensions.h"

void BannerCacheStore::SetClicked(std::string_view bannerId) {
  Set(std::string(kClickedPrefix) + std::string(bannerId), int32_t{1});
}

bool BannerCacheStore::IsClicked(std::string_view bannerId) const {
  return Get<int32_t>(std::string(kClickedPrefix) + std::string(bannerId), 0) > 0;
}

std::unique_ptr<CloudAdsBannerCollection> BannerCacheStore::GetCachedBanners() {
  const std::string text = Get<std::string>(kCacheKey, "").value_or("");
  if (text.empty()) return std::make_unique<EmptyBannerCollection>();
  bool tooDeep = false;
  auto cached = CloudAdsBannerCollection::FromJson(text, &tooDeep);
  if (tooDeep) {
    engine::Log::Warning(std::string("Cloud banners: ") + engine::kAnswerTooDeep + "; the cached copy is dropped");
    Delete(kCacheKey);
    return std::make_unique<EmptyBannerCollection>();
  }
  if (!cached) {
    engine::Log::Warning("BannerCacheStore: the cached banner collection is unreadable; fetching a new one");
    return std::make_unique<EmptyBannerCollection>();
  }
  return std::make_unique<CloudAdsBannerCollection>(std::move(*cached));
}

void BannerCacheStore::SaveBanners(const CloudAdsBannerCollection& collection) {
  Set(kCacheKey, GameExtensions::ToJson(collection));
}
