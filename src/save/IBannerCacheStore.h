#pragma once
// IBannerCacheStore: the last cross-promotion banner collection from the
// cloud, and which banners the player clicked.
#include <memory>
#include <string_view>

#include "ads/CloudAdsBannerCollection.h"
#include "save/IPreferenceStore.h"

class IBannerCacheStore : public virtual IPreferenceStore {
 public:
  virtual void SetClicked(std::string_view bannerId) = 0;
  virtual bool IsClicked(std::string_view bannerId) const = 0;
  // Never empty: an EmptyBannerCollection when nothing usable is cached. A
  // cached text that no answer could be any more (nested too deep) is dropped.
  virtual std::unique_ptr<CloudAdsBannerCollection> GetCachedBanners() = 0;
  virtual void SaveBanners(const CloudAdsBannerCollection& collection) = 0;
};
