/*
 * Lets a banner through to the base item's display only when it is an outdated force-update
 * banner.
 */
#include "ads/cloudbanners/ForceUpdateCloudBannerItemController.h"

#include "ads/cloudbanners/ForceUpdateCloudBanner.h"

void ForceUpdateCloudBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& shown) {
  // The cast gives null for an empty pointer as well as for another kind of banner.
  const auto* update = dynamic_cast<const ForceUpdateCloudBanner*>(shown.get());
  if (update && update->IsOutdated()) CloudAdsBannerItemController::Show(shown);
}
