#pragma once
// INavigationMenuTracker: reports which menu entry or mode button the player
// used.
#include <string_view>

#include "online/IAnalyticsTracker.h"

class INavigationMenuTracker : public IAnalyticsTracker {
 public:
  // Design event "INavigationMenu:click:" + the item, no value.
  virtual void TrackClick(std::string_view menuItem) = 0;
};
