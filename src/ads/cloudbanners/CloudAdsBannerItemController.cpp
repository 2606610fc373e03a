#include "ads/cloudbanners/CloudAdsBannerItemController.h"

#include <string>
#include <utility>

#include "ads/OnAdsBannerViewedRequest.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/services/LinkOpener.h"
#include "online/AnalyticsHub.h"
#include "online/ApplicationClient.h"
#include "online/IAdsBannerClient.h"
#include "util/DebugLog.h"

namespace {

// The loader's routine runs on its own object, so the object is shown first;
// the loader hides it again when the picture cannot be had.
void Load(ImageLoader* loader, const std::string& url) {
  loader->gameObject()->SetActive(true);
  loader->LoadFromUrlWithoutCache(url);
}

}  // namespace

void CloudAdsBannerItemController::Awake() {
  engine::Ref<CloudAdsBannerItemController> self(this);
  if (btnNext) btnNext->onClick.AddListener([self] {
      if (self) self->ShowNext();
    });
  if (btnPrev) btnPrev->onClick.AddListener([self] {
      if (self) self->ShowPrevious();
    });
}

void CloudAdsBannerItemController::Show(BannerList list) {
  if (list.empty()) return;
  banners = std::move(list);
  banner = banners.front();
  Show(banner);
}

// The first frame the item is on screen: its loaders' objects are active by
// then, so their routines can run.
void CloudAdsBannerItemController::Update() {
  if (!picturesPending_) return;
  const std::shared_ptr<CloudAdsBanner> shown = std::move(picturesPending_);
  picturesPending_.reset();
  LoadPictures(*shown);
}

void CloudAdsBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& shown) {
  if (shown && content) content->text = shown->Content;
  gameObject()->SetActive(true);
  picturesPending_.reset();
  if (!shown) return;
  if (gameObject()->activeInHierarchy())
    LoadPictures(*shown);
  else
    picturesPending_ = shown;
}

void CloudAdsBannerItemController::LoadPictures(const CloudAdsBanner& shown) {
  if (iconLoader) Load(iconLoader.get(), shown.IconUrl);
  if (!backgroundLoader) return;
  if (shown.HasBackground())
    Load(backgroundLoader.get(), shown.BackgroundUrl);
  else
    backgroundLoader->gameObject()->SetActive(false);
}

void CloudAdsBannerItemController::ShowNext() {
  if (banners.empty()) return;
  ++index;
  ShowAtIndex();
}

void CloudAdsBannerItemController::ShowPrevious() {
  if (banners.empty()) return;
  // From 0 it jumps far ahead rather than below 0, so the modulo stays in the list.
  index = index == 0 ? static_cast<int>(banners.size()) * 1000 - 1 : index - 1;
  ShowAtIndex();
}

void CloudAdsBannerItemController::ShowAtIndex() {
  const int count = static_cast<int>(banners.size());
  const int position = index % count;
  banner = banners[static_cast<size_t>(position)];
  Show(banner);
  OnAdsBannerViewedRequest request;
  request.rawBannerIds = banner->Id;
  if (ApplicationClient* client = ApplicationClient::Instance.get()) client->AdsBannerClient().Viewed(request);
}

void CloudAdsBannerItemController::OnClick() {
  if (!banner) return;
  const std::string line = "On banner clicked: " + banner->AdsId + ", " + banner->Id;
  DebugLog::Log(line);
  engine::Log::Info(line);
  // Keep the banner alive through its own click, whatever the click leads to.
  const std::shared_ptr<CloudAdsBanner> clicked = banner;
  clicked->OnClick();
  engine::LinkOpener::Open(clicked->GameUrl);
  AnalyticsHub::Instance().BannerClick().Track(clicked->AdsId);
}

void CloudAdsBannerItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(iconLoader);
  map.Remap(content);
  map.Remap(backgroundLoader);
  map.Remap(btnNext);
  map.Remap(btnPrev);
}
