#pragma once
// AdMessages: what the screens tell the player, and write to the debug log,
// when a rewarded ad they asked for cannot be shown. Each screen names them
// as its own constants; the texts live here once.
#include <string_view>

class AdMessages {
 public:
  AdMessages() = delete;

  static constexpr std::string_view kNoAdsToast = "No ads! Please try again later!";
  static constexpr std::string_view kNoAdsOrInternetToast = "No ads or internet avaiable now! Please try later!";
  static constexpr std::string_view kNoAdsLog = "No ads avaiable now";
};
