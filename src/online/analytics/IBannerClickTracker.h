#pragma once
// IBannerClickTracker: reports a click on a cloud cross-promotion banner.
#include <string_view>

#include "online/IAnalyticsTracker.h"

class IBannerClickTracker : public IAnalyticsTracker {
 public:
  // Design event "BannerAds:Click-" + the banner's placement id, no value.
  virtual void Track(std::string_view bannerId) = 0;
};
