#pragma once
// OnAdsBannerViewedRequest: body of "/adsBanners/view". rawBannerIds is one
// text holding the viewed banner ids.
#include <string>

#include "util/IRequestBody.h"

struct OnAdsBannerViewedRequest : IRequestBody {
  std::string rawBannerIds;
  std::string gamePackageId;
  std::string os;

  OnAdsBannerViewedRequest();

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"rawBannerIds", &OnAdsBannerViewedRequest::rawBannerIds},
                           JsonField{"gamePackageId", &OnAdsBannerViewedRequest::gamePackageId},
                           JsonField{"os", &OnAdsBannerViewedRequest::os});
  }
};
