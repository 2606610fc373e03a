#pragma once
// BannerUserAttributes: the user record of the banner configuration fetch.
#include <tuple>

#include "util/IRequestBody.h"

struct BannerUserAttributes : IRequestBody {
  bool flag = false;

  static constexpr auto JsonFields() { return std::make_tuple(JsonField{"flag", &BannerUserAttributes::flag}); }
};
