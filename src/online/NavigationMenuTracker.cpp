/*
 * Sends one design event per click: the item "shop" goes out as "INavigationMenu:click:shop".
 */
#include "online/NavigationMenuTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void NavigationMenuTracker::TrackClick(std::string_view menuItem) {
  engine::Analytics::Get().AddDesignEvent(std::string(kClickPrefix) + std::string(menuItem));
}
