#pragma once
// CloudAdsBannerController: a screen's cloud banners, once per screen load.
//
// Each frame until it has started: once RemoteConfig::ins has loaded it
// starts, and only once. With UNAB above 0, ISSHADSPU below 1 or ISCLLAPI
// below 1 it stops there and shows nothing. Otherwise the banner cache
// store's collection is shown when it has not expired ("LOAD BANNER FROM
// CACHE", the cache is not written), or a fresh one is asked of the banner
// service. A fresh one is shown and then cached (also when this controller
// was destroyed meanwhile), with an empty savedDate replaced by the local
// time now, so that it expires as any other. A failed fetch (no answer, an
// unreadable body, the time limit, a server error, an error answer without
// a list, an answer over the size limit: AdsBannerService) logs "Could not
// get banner" (warning), shows nothing and leaves the cache as it was: the
// next load asks again.
//
// Showing: each kind's banners (unclicked first) go to their item, when
// there are any: full-screen, home, support, then force-update (which
// decides itself whether to show). One view report then names, joined by
// ",", the first full-screen, home and support banner and, when it is
// outdated, the first force-update banner; none is sent when that is empty.
#include "ads/CloudAdsBannerCollection.h"
#include "ads/cloudbanners/CloudAdsBannerItemController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CloudAdsBannerController : public engine::Component {
  ENGINE_COMPONENT(CloudAdsBannerController)

 public:
  engine::Ref<CloudAdsBannerItemController> fullScreenAdsBanner;
  engine::Ref<CloudAdsBannerItemController> homeAdsBanner;
  engine::Ref<CloudAdsBannerItemController> supportAdsBanner;
  engine::Ref<CloudAdsBannerItemController> forceUpdateBanner;
  bool isBannerRequested = false;
  bool isDestroyed = false;

  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Begin();
  void OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection);
  static void OnBannersFetched(engine::Ref<CloudAdsBannerController> self, const CloudAdsBannerCollection& collection);
  static void OnGetBannersFailed();
};
