#pragma once
// BannerAppAttributes: the app record of the banner configuration fetch.
#include <string>
#include <tuple>

#include "util/IRequestBody.h"

struct BannerAppAttributes : IRequestBody {
  std::string gameId;

  static constexpr auto JsonFields() { return std::make_tuple(JsonField{"gameId", &BannerAppAttributes::gameId}); }
};
