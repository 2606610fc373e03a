#pragma once
// A world with the ads manager over the local ads provider, a faked UTC
// clock, and the analytics events it sent.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "ui/UiTemplates.h"

namespace ads_test {

inline const engine::DateTime kStart{2026, 3, 7, 9, 0, 0};

// The analytics lines of one category ("design", "ad").
inline std::vector<nlohmann::json> Events(const std::string& category) {
  std::vector<nlohmann::json> events;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("category", "") == category) events.push_back(event);
  }
  return events;
}

inline int DesignCount(const std::string& id) {
  int n = 0;
  for (const auto& e : Events("design")) n += e.value("eventId", "") == id;
  return n;
}

class AdsWorld {
 public:
  // `configure` runs on the provider before the manager starts.
  template <class F>
  explicit AdsWorld(F configure) {
    engine::WallClock::Fake(kStart);
    UiTemplates::Register();
    engine::Ads::Get();
    ads = engine::Ads::Local();
    configure(*ads);
    manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
    app.RunFrames(6);
  }
  AdsWorld() : AdsWorld([](engine::LocalAdsProvider&) {}) {}
  ~AdsWorld() { engine::WallClock::Unfake(); }

  static engine::LocalAdBehaviour Failing() {
    engine::LocalAdBehaviour b;
    b.failToLoad = true;
    return b;
  }
  bool Ready(engine::AdKind kind, const char* unit) const { return engine::Ads::Get().IsReady(kind, unit); }

  engine::testing::HeadlessEngine app;
  engine::LocalAdsProvider* ads = nullptr;
  AdsManager* manager = nullptr;
};

}  // namespace ads_test
