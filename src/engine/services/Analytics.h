#pragma once
// Analytics: the current world's AnalyticsService. LocalAnalytics is made
// on first use unless the app installed another implementation.
#include <memory>

#include "engine/core/World.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

class Analytics : public WorldService {
 public:
  explicit Analytics(World& world) : world_(world) {}
  // Throws std::logic_error without a world.
  static AnalyticsService& Get();
  static void Install(std::unique_ptr<AnalyticsService> service);

 private:
  static Analytics& Current();

  World& world_;
  std::unique_ptr<AnalyticsService> service_;
};

}  // namespace engine
