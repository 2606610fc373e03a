#pragma once
// BannerAds: the banner component of the home, result and week screens.
//
// - listWeekBanner: the shared list of week banners (banners for weeks the
//   installed game does not have, which the week screens show after the
//   local weeks).
// - loadedBanners: the banner list as the banner service last delivered it.
// - id: whenever the banner's object becomes active, the banner shows the
//   loaded entry whose id matches, else the entry kDefaultId; with neither it
//   hides `display` (the object that draws the banner). `shown` is the entry
//   on show, empty while hidden.
// - SetData(banner): shows a week banner: its text on `label`.
// Both lists start empty in every World (a registered static reset).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/BannerData.h"
#include "ads/RawCloudAdsBanner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class BannerAds : public engine::Component {
  ENGINE_COMPONENT(BannerAds)

 public:
  static constexpr std::string_view kDefaultId = "default";

  static std::vector<BannerData> listWeekBanner;
  static std::vector<RawCloudAdsBanner> loadedBanners;

  std::string id;
  engine::Ref<engine::GameObject> display;
  std::optional<RawCloudAdsBanner> shown;
  engine::Ref<engine::Text> label;

  void SetData(const BannerData& banner);
  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
