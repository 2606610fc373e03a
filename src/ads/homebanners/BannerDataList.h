#pragma once
// BannerDataList: the banner list as the backend and the banner
// configuration send it, {"list": [BannerData...]}. `list` stays empty when
// the member is missing or not a list of objects.
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "ads/BannerData.h"
#include "util/IRequestBody.h"

struct BannerDataList : IRequestBody {
  std::optional<std::vector<BannerData>> list;

  static constexpr auto JsonFields() { return std::make_tuple(JsonField{"list", &BannerDataList::list}); }

  // The text as a list; none when it is not a JSON object (also one nested
  // deeper than answers may be), with one warning "<what>: <why>".
  static std::optional<BannerDataList> Read(std::string_view text, std::string_view what);
};
