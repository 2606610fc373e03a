#pragma once
// NavigationMenuTracker: reports which navigation item the player pressed,
// as the design event "INavigationMenu:click:" + the item, through the
// current world's analytics service. No state; reached through AnalyticsHub.
#include "online/analytics/INavigationMenuTracker.h"

class NavigationMenuTracker : public INavigationMenuTracker {
 public:
  static constexpr std::string_view kClickPrefix = "INavigationMenu:click:";

  void TrackClick(std::string_view menuItem) override;
};
