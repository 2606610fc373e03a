#pragma once
// CloudAdsBannerCache: the cached cross-promotion banner collection, read
// from and written to the banner store's text (GameExtensions::ToJson).
// GetCachedBanners gives a new EmptyBannerCollection (always expired, so the
// caller fetches) when nothing is cached, and also, with one warning, when
// the cached text does not read back as a collection (damaged preference
// data); a cached text nested deeper than an answer may be ("Cloud banners:
// answer nested too deep", written by a build that took such answers) is
// also deleted, so it is not read again at every start. The collection's
// Expired decides its lifetime.
#include <memory>

#include "ads/CloudAdsBannerCollection.h"

class IBannerCacheStore;

namespace CloudAdsBannerCache {

// Never empty.
std::unique_ptr<CloudAdsBannerCollection> GetCachedBanners(IBannerCacheStore& store);
// Replaces the cached collection.
void SaveBanners(IBannerCacheStore& store, const CloudAdsBannerCollection& collection);

}  // namespace CloudAdsBannerCache
