#pragma once
// An analytics service for the test world that keeps every design and
// progression event in order, with remote values a test sets and makes
// ready when it wants.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsService.h"

namespace online_test {

class RecordingAnalytics : public engine::AnalyticsService {
 public:
  struct Progression {
    engine::ProgressionStatus status;
    std::string name;
    std::optional<int> score;
  };
  std::vector<std::string> designs;
  std::vector<Progression> progressions;
  std::map<std::string, std::string, std::less<>> remote;
  bool ready = false;
  // How often each key's value was asked for while ready.
  mutable std::map<std::string, int, std::less<>> asked;

  // Installs a new recorder in the current world and returns it.
  static RecordingAnalytics& Install() {
    auto made = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics& kept = *made;
    engine::Analytics::Install(std::move(made));
    return kept;
  }

  void AddProgressionEvent(engine::ProgressionStatus status, std::string_view first, std::string_view, std::string_view,
                           std::optional<int> value) override {
    progressions.push_back({status, std::string(first), value});
  }
  void AddDesignEvent(std::string_view eventId, std::optional<double>) override { designs.emplace_back(eventId); }
  void AddAdEvent(engine::AdAction, engine::AdEventType, std::string_view, std::string_view) override {}
  void AddBusinessEvent(std::string_view, int, std::string_view, std::string_view, std::string_view) override {}
  void AddErrorEvent(engine::ErrorSeverity, std::string_view) override {}
  bool IsRemoteConfigsReady() const override { return ready; }
  // Tests change `remote` and `ready` directly, so the revision is worked out
  // from them at every call: equal values, equal revision.
  uint64_t RemoteConfigsRevision() const override {
    std::string all = ready ? "ready" : "not ready";
    for (const auto& [key, value] : remote) all += '\0' + key + '\0' + value;
    return std::hash<std::string>{}(all);
  }
  std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const override {
    if (!ready) return std::string(fallback);
    ++asked[std::string(key)];
    auto found = remote.find(key);
    return found == remote.end() ? std::string(fallback) : found->second;
  }
  int AddRemoteConfigListener(std::function<void(engine::RemoteConfigEvent)>) override { return 0; }
  void RemoveRemoteConfigListener(int) override {}
};

}  // namespace online_test
