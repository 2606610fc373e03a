#pragma once
// StepAnalytics: an analytics service a test drives by hand: its remote
// values become ready when the test says so, and hold what it puts in.
#include <map>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsService.h"

class StepAnalytics : public engine::AnalyticsService {
 public:
  // Installs a new one in the current world and returns it.
  static StepAnalytics& Install() {
    auto service = std::make_unique<StepAnalytics>();
    StepAnalytics& made = *service;
    engine::Analytics::Install(std::move(service));
    return made;
  }

  bool ready = false;
  std::map<std::string, std::string, std::less<>> values;

  void AddProgressionEvent(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                           std::optional<int>) override {}
  void AddDesignEvent(std::string_view, std::optional<double>) override {}
  void AddAdEvent(engine::AdAction, engine::AdEventType, std::string_view, std::string_view) override {}
  void AddBusinessEvent(std::string_view, int, std::string_view, std::string_view, std::string_view) override {}
  void AddErrorEvent(engine::ErrorSeverity, std::string_view) override {}
  bool IsRemoteConfigsReady() const override { return ready; }
  std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const override {
    if (!ready) return std::string(fallback);
    auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
  }
  int AddRemoteConfigListener(std::function<void(engine::RemoteConfigEvent)>) override { return 0; }
  void RemoveRemoteConfigListener(int) override {}
};
