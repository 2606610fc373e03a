#pragma once
// BannerAds: the banner component of the home, result and week screens. So
// far only the shared list of week banners: banners for weeks the installed
// game does not have, which the week screens show after the local weeks.
// It starts empty in every World (a registered static reset).
#include <string>
#include <vector>

#include "ads/BannerData.h"
#include "engine/core/Component.h"

class BannerAds : public engine::Component {
  ENGINE_COMPONENT(BannerAds)

 public:
  static std::vector<BannerData> listWeekBanner;

  // The banner entry this banner shows (the result panel sets
  // "result-" + a singer); which entry is drawn is the ads work's.
  std::string id;
};
