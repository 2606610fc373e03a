#pragma once
// IAdsBannerClient: the cross-promotion banner cloud function as the banner
// screens use it. GetBanners answers through at most one of its callbacks;
// Clicked and Viewed are reports that never call back. Nothing is sent, and
// nothing calls back, while cloud calls are switched off.
#include <functional>

#include "ads/CloudAdsBannerCollection.h"
#include "ads/OnAdsBannerClickedRequest.h"
#include "ads/OnAdsBannerViewedRequest.h"
#include "online/IServiceClient.h"

class IAdsBannerClient : public virtual IServiceClient {
 public:
  virtual void GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                          std::function<void()> onFailed) = 0;
  virtual void Clicked(const OnAdsBannerClickedRequest& request) = 0;
  virtual void Viewed(const OnAdsBannerViewedRequest& request) = 0;
};
