#pragma once
// CloudBannerFixture: a BackendFixture on the scenario "cloud-test" whose
// banner list a test sets (SetList / SetAnswer), with a loaded RemoteConfig,
// the cloud banners switched on, a recording analytics service and link
// opener, and Home's banner layout built on demand (BuildHome).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFixture.h"
#include "RecordingAnalytics.h"
#include "ads/cloudbanners/CloudAdsBannerController.h"
#include "ads/cloudbanners/CloudAdsBannersView.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/UIFactory.h"
#include "engine/time/WallClock.h"
#include "online/RemoteConfig.h"

namespace online_test {

inline constexpr const char* kCloudScenario = "cloud-test";

// One banner record as the banner service sends it.
inline nlohmann::json CloudBanner(const std::string& id, const std::string& adsId, const std::string& text = "",
                                  const std::string& bgUrl = "") {
  return {{"id", id},     {"adsId", adsId},   {"text", text},           {"url", "https://store.example/" + id},
          {"bgUrl", bgUrl}, {"imageUrl", ""}, {"gamePackageIds", nlohmann::json::array()}, {"gameVersion", ""}};
}

inline nlohmann::json ForceUpdateBanner(const std::string& id, const std::string& version,
                                        std::vector<std::string> packages) {
  nlohmann::json banner = CloudBanner(id, "force-update", "Update now");
  banner["gameVersion"] = version;
  banner["gamePackageIds"] = packages;
  return banner;
}

class CloudBannerFixture : public BackendFixture {
 public:
  CloudBannerFixture() : BackendFixture(kCloudScenario), analytics(RecordingAnalytics::Install()) {
    GameConstants::UNAB = 0;
    GameConstants::ISSHADSPU = 1;
    config = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Remote config")->AddComponent<RemoteConfig>(); });
    config->isLoad = true;
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~CloudBannerFixture() { engine::WallClock::Unfake(); }

  // The banner service answers `banners` (and, when given, this savedDate).
  void SetList(const std::vector<nlohmann::json>& banners, const nlohmann::json& savedDate = nullptr) {
    nlohmann::json body = {{"banners", banners}, {"bannerOrders", nlohmann::json::array()}};
    if (!savedDate.is_null()) body["savedDate"] = savedDate;
    SetAnswer({{"json", body}});
  }
  // A route entry of the banner list, as a scenario file holds it.
  void SetAnswer(nlohmann::json behaviour) { server().SetRoute(kCloudScenario, "GET /adsBanners", std::move(behaviour)); }

  CloudAdsBannerController* BuildHome() {
    return engine::World::Current()->BuildWithHooksHeld([] {
      engine::GameObject* canvas = engine::GameObject::New("Canvas");
      engine::NewUIObject("CustomerSupport", canvas->transform(), {520, 640});
      return CloudAdsBannersView::Build(canvas->transform());
    });
  }

  // The requests to a path below the scenario's prefix.
  std::vector<nlohmann::json> Requests(const std::string& path) {
    std::vector<nlohmann::json> found;
    for (const auto& record : server().Records())
      if (record["path"] == std::string("/s/") + kCloudScenario + path) found.push_back(record);
    return found;
  }
  // The requests to the banner service, optionally of one path ending.
  std::vector<nlohmann::json> BannerRequests(const std::string& ending = "") { return Requests("/adsBanners" + ending); }
  std::vector<std::string> ViewedIds() {
    std::vector<std::string> ids;
    for (const auto& record : BannerRequests("/view"))
      ids.push_back(nlohmann::json::parse(record["body"].get<std::string>())["rawBannerIds"]);
    return ids;
  }

  RecordingAnalytics& analytics;
  RemoteConfig* config = nullptr;
  std::vector<std::string> opened;
};

}  // namespace online_test
