#pragma once
// EmptyBannerCollection: what the banner cache gives when it holds nothing
// usable. Made as any new collection (no banners, saved now) but always
// expired, so the caller fetches a fresh collection.
#include "ads/CloudAdsBannerCollection.h"

struct EmptyBannerCollection : CloudAdsBannerCollection {
  bool Expired() const override { return true; }
};
