#pragma once
// ForceUpdateCloudBannerItemController: the force-update panel. Of the
// banners it is handed it shows one only when it is a ForceUpdateCloudBanner
// whose IsOutdated holds; otherwise the panel keeps the state it had. Its
// tap is the base item's OnClick (the force-update banner's own click report,
// the link, the analytics event). The controller hands it its list through
// the base's Show.
#include <memory>

#include "ads/cloudbanners/CloudAdsBannerItemController.h"

class ForceUpdateCloudBannerItemController : public CloudAdsBannerItemController {
  ENGINE_COMPONENT(ForceUpdateCloudBannerItemController)

 protected:
  void Show(const std::shared_ptr<CloudAdsBanner>& shown) override;
};
