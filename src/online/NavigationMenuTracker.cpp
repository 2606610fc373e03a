#include "online/NavigationMenuTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void NavigationMenuTracker::TrackClick(std::string_view item) {
  engine::Analytics::Get().AddDesignEvent(std::string(kClickPrefix) + std::string(item));
}
