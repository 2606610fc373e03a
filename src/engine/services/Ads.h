#pragma once
// Ads: the current world's ads provider. Game code calls Ads::Get(); the
// local provider is made on first use unless the app installed another one.
#include <memory>

#include "engine/core/World.h"
#include "engine/services/AdsProvider.h"

namespace engine {

class LocalAdsProvider;

class Ads : public WorldService {
 public:
  explicit Ads(World& world) : world_(world) {}
  // The current world's provider; throws std::logic_error without a world.
  static AdsProvider& Get();
  static void Install(std::unique_ptr<AdsProvider> provider);
  // The local provider when that is the one in use (tests configure it), else null.
  static LocalAdsProvider* Local();

 private:
  static Ads& Current();
  AdsProvider& provider();

  World& world_;
  std::unique_ptr<AdsProvider> provider_;
};

}  // namespace engine
