#pragma once
// IBannerCacheStore: the last cross-promotion banner collection from the
// cloud, kept as the text it was saved as (its saved date inside), and
// which banners the player clicked. The ads folder reads the text into its
// collection and writes it back (CloudAdsBannerCache).
#include <string>
#include <string_view>

#include "save/IPreferenceStore.h"

class IBannerCacheStore : public virtual IPreferenceStore {
 public:
  virtual void SetClicked(std::string_view bannerId) = 0;
  virtual bool IsClicked(std::string_view bannerId) const = 0;
  // The cached text; empty when nothing is cached.
  virtual std::string GetCachedBannersText() const = 0;
  // Replaces the cached text.
  virtual void SaveBannersText(std::string_view text) = 0;
  // Forgets the cached text, so it is not read again.
  virtual void DeleteCachedBanners() = 0;
};
