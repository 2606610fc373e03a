/*
 * Each click becomes one design event whose id is kClickPrefix followed by bannerId.
 */
#include "online/analytics/BannerClickTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void BannerClickTracker::Track(std::string_view bannerId) {
  engine::Analytics::Get().AddDesignEvent(std::string(kClickPrefix) + std::string(bannerId));
}
