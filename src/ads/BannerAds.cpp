#include "ads/BannerAds.h"

#include "engine/core/World.h"

std::vector<BannerData> BannerAds::listWeekBanner;

namespace {

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { BannerAds::listWeekBanner.clear(); });
  return true;
}();

}  // namespace
