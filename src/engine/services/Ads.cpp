/*
 * Reaches the ads provider through the current world's service, so a provider lasts no longer than
 * its world.
 */
#include "engine/services/Ads.h"

#include <stdexcept>

#include "engine/services/LocalAdsProvider.h"

namespace engine {

Ads& Ads::Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("Ads used with no current World");
  return world->Service<Ads>();
}

AdsProvider& Ads::provider() {
  if (!provider_) provider_ = std::make_unique<LocalAdsProvider>(world_);
  return *provider_;
}

AdsProvider& Ads::Get() { return Current().provider(); }

// Destroys the provider held before, so a reference kept from an earlier Get is no longer valid.
void Ads::Install(std::unique_ptr<AdsProvider> provider) { Current().provider_ = std::move(provider); }

LocalAdsProvider* Ads::Local() { return dynamic_cast<LocalAdsProvider*>(&Get()); }

}  // namespace engine
