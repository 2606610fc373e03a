/*
 * Carries one banner click to the service: the constructor fills package and system inside an
 * engine world, the caller adds bannerId, and JsonFields pairs each JSON name with its member.
 */
#pragma once
// OnAdsBannerClickedRequest: body of "/adsBanners/click".
#include <string>

#include "util/IRequestBody.h"

struct OnAdsBannerClickedRequest : IRequestBody {
  std::string bannerId;
  std::string gamePackageId;
  std::string os;

  OnAdsBannerClickedRequest();

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"bannerId", &OnAdsBannerClickedRequest::bannerId},
                           JsonField{"gamePackageId", &OnAdsBannerClickedRequest::gamePackageId},
                           JsonField{"os", &OnAdsBannerClickedRequest::os});
  }
};
