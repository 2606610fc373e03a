#pragma once
// GetAdsBannersResponse: the banner function's answer to GetBanners, read as
// it arrives: the collection's members, each of them possibly absent, and
// the `success` the function's error answers carry ({"success": false}).
//
// IsAnswered: `success` is not false and the answer holds a "banners" list
// (an empty one is a real empty list). Anything else is a failed fetch, never
// a list to show or cache. ToCollection: the answer as a collection within
// its limits; one without "savedDate" keeps the date of the collection's
// making, so that it expires as any other.
#include <optional>
#include <string>
#include <vector>

#include "ads/CloudAdsBannerCollection.h"
#include "util/IRequestBody.h"

struct GetAdsBannersResponse : IRequestBody {
  std::optional<std::vector<RawCloudAdsBanner>> banners;
  std::vector<std::string> bannerOrders;
  std::optional<std::string> savedDate;
  bool success = true;

  bool IsAnswered() const { return success && banners.has_value(); }

  CloudAdsBannerCollection ToCollection() const {
    CloudAdsBannerCollection collection;
    if (banners) collection.banners = *banners;
    collection.bannerOrders = bannerOrders;
    if (savedDate) collection.savedDate = *savedDate;
    collection.KeepWithinLimits();
    return collection;
  }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"banners", &GetAdsBannersResponse::banners},
                           JsonField{"bannerOrders", &GetAdsBannersResponse::bannerOrders},
                           JsonField{"savedDate", &GetAdsBannersResponse::savedDate},
                           JsonField{"success", &GetAdsBannersResponse::success});
  }
};
