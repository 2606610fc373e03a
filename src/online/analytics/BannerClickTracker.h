#pragma once
// BannerClickTracker: IBannerClickTracker over the current world's analytics
// service. No state: each call is one design event.
#include "online/analytics/IBannerClickTracker.h"

class BannerClickTracker : public IBannerClickTracker {
 public:
  static constexpr std::string_view kClickPrefix = "BannerAds:Click-";

  void Track(std::string_view bannerId) override;
};
