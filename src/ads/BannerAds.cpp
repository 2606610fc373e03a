#include "ads/BannerAds.h"

#include <algorithm>

#include "engine/core/World.h"

std::vector<BannerData> BannerAds::listWeekBanner;
std::vector<RawCloudAdsBanner> BannerAds::loadedBanners;

namespace {

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    BannerAds::listWeekBanner.clear();
    BannerAds::loadedBanners.clear();
  });
  return true;
}();

const RawCloudAdsBanner* FindBanner(std::string_view id) {
  auto found = std::find_if(BannerAds::loadedBanners.begin(), BannerAds::loadedBanners.end(),
                            [id](const RawCloudAdsBanner& banner) { return banner.id == id; });
  return found == BannerAds::loadedBanners.end() ? nullptr : &*found;
}

}  // namespace

void BannerAds::OnEnable() {
  const RawCloudAdsBanner* banner = FindBanner(id);
  if (!banner) banner = FindBanner(kDefaultId);
  if (banner) {
    shown = *banner;
  } else {
    shown.reset();
  }
  if (display) display->SetActive(banner != nullptr);
}

void BannerAds::SetData(const BannerData& banner) {
  if (engine::Text* caption = label.get()) caption->text = banner.text;
}

void BannerAds::RemapReferences(const engine::CloneMap& map) {
  map.Remap(display);
  map.Remap(label);
}
