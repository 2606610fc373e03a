/*
 * Resolves the analytics service through the current world and fills the slot with LocalAnalytics
 * when it is empty.
 */
#include "engine/services/Analytics.h"

#include <stdexcept>

#include "engine/services/LocalAnalytics.h"

namespace engine {

Analytics& Analytics::Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("Analytics used with no current World");
  return world->Service<Analytics>();
}

AnalyticsService& Analytics::Get() {
  Analytics& self = Current();
  if (!self.service_) self.service_ = std::make_unique<LocalAnalytics>(self.world_);
  return *self.service_;
}

// Installing null empties the slot, and the next Get makes a LocalAnalytics.
void Analytics::Install(std::unique_ptr<AnalyticsService> service) { Current().service_ = std::move(service); }

}  // namespace engine
