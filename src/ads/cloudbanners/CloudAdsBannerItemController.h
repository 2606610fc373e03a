#pragma once
// CloudAdsBannerItemController: one placement of the cloud banners on a
// screen. It shows one banner of its list at a time: the caption in
// `content`, the icon through `iconLoader`, and the background through
// `backgroundLoader` (its object shown only for a banner with a background).
//
// Show(list) (not empty) makes the list the placement's and shows its first
// banner; `index` keeps its value. The item stays as the layout left it
// until then, and nothing here hides it again. The pictures load once the
// item shows: at once when it is on screen, else in its first frame active
// in the hierarchy (the support screen's item waits for the screen).
// Stepping: on Awake the item binds ShowNext and ShowPrevious to `btnNext`
// and `btnPrev` (when it has them). Next adds 1 to `index`; previous
// subtracts 1, but from 0 goes to the list's length x 1000 - 1; the banner
// on show is the one at `index` modulo the length, and each step sends one
// view report with its id. Before any list arrived a step does nothing.
// OnClick (the layout's button): logs "On banner clicked: <AdsId>, <Id>",
// runs the banner's OnClick (mark and click report), opens GameUrl through
// the engine's link opener (web links only; a refused one is logged and the
// rest still follows) and sends "BannerAds:Click-" + AdsId.
#include <memory>
#include <vector>

#include "ads/cloudbanners/CloudAdsBanner.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "util/ImageLoader.h"

class CloudAdsBannerItemController : public engine::Component {
  ENGINE_COMPONENT(CloudAdsBannerItemController)

 public:
  using BannerList = std::vector<std::shared_ptr<CloudAdsBanner>>;

  engine::Ref<ImageLoader> iconLoader;
  engine::Ref<engine::Text> content;
  engine::Ref<ImageLoader> backgroundLoader;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrev;

  std::shared_ptr<CloudAdsBanner> banner;
  BannerList banners;
  int index = 0;

  void Awake() override;
  void Update() override;
  virtual void Show(BannerList list);
  void OnClick();
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  virtual void Show(const std::shared_ptr<CloudAdsBanner>& shown);

 private:
  void ShowNext();
  void ShowPrevious();
  void ShowAtIndex();
  void LoadPictures(const CloudAdsBanner& shown);

  // The banner whose pictures wait for the item to show.
  std::shared_ptr<CloudAdsBanner> picturesPending_;
};

// One type per placement for the screen's layout; they add nothing.
class HomeAdsBannerItemController : public CloudAdsBannerItemController {
  ENGINE_COMPONENT(HomeAdsBannerItemController)
};
class SupportAdsBannerItemController : public CloudAdsBannerItemController {
  ENGINE_COMPONENT(SupportAdsBannerItemController)
};
class FullscreenAdsBannerItemController : public CloudAdsBannerItemController {
  ENGINE_COMPONENT(FullscreenAdsBannerItemController)
};
