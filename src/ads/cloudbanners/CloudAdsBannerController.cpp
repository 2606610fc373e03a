/*
 * Chooses the cache or the banner service as the source of a screen's banners and hands them to
 * four items. Update waits for the remote config and calls Begin; both sources lead to
 * OnGotBannersSuccessfully, which fills the items and sends the view report. A fetched answer
 * passes through the static OnBannersFetched first, which also writes the cache, so saving does
 * not depend on the controller still existing.
 */
#include "ads/cloudbanners/CloudAdsBannerController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/OnAdsBannerViewedRequest.h"
#include "ads/cloudbanners/CloudAdsBannerCache.h"
#include "ads/cloudbanners/ForceUpdateCloudBanner.h"
#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "online/ApplicationClient.h"
#include "online/IAdsBannerClient.h"
#include "online/RemoteConfig.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"
#include "util/DebugLog.h"
#include "util/GameExtensions.h"

namespace {

// A vector of pointers to one kind does not convert to a vector of base pointers, so the elements
// are moved across one by one. The parameter is taken by value: a caller that passes a named list
// keeps its own.
template <class T>
CloudAdsBannerItemController::BannerList AsBannerList(std::vector<std::shared_ptr<T>> typed) {
  return {std::make_move_iterator(typed.begin()), std::make_move_iterator(typed.end())};
}

// An empty list leaves the item untouched; it is neither shown nor hidden here.
void ShowOn(const engine::Ref<CloudAdsBannerItemController>& item, CloudAdsBannerItemController::BannerList list) {
  if (!list.empty() && item) item->Show(std::move(list));
}

// Skips empty ids so that no stray comma appears: "a", "" and "b" give "a,b".
void AddViewed(std::string& ids, const std::string& id) {
  if (id.empty()) return;
  if (!ids.empty()) ids += ',';
  ids += id;
}

}  // namespace

void CloudAdsBannerController::Update() {
  if (isBannerRequested) return;
  const RemoteConfig* config = RemoteConfig::ins.get();
  if (!config || !config->isLoad) return;
  // Set before Begin, so an early return or a failed fetch there is not tried again on the next
  // frame.
  isBannerRequested = true;
  Begin();
}

void CloudAdsBannerController::Begin() {
  if (GameConstants::UNAB > 0 || GameConstants::ISSHADSPU < 1 || GameConstants::ISCLLAPI < 1) return;
  // The collection lives only until Begin returns; the items keep their banners through the shared
  // pointers in the lists they receive.
  const std::unique_ptr<CloudAdsBannerCollection> cached = CloudAdsBannerCache::GetCachedBanners(StoreRegistry::Instance().GetBannerCacheStore());
  if (!cached->Expired()) {
    DebugLog::Log("LOAD BANNER FROM CACHE");
    engine::Log::Info("LOAD BANNER FROM CACHE");
    OnGotBannersSuccessfully(*cached);
    return;
  }
  ApplicationClient* client = ApplicationClient::Instance.get();
  if (!client) {
    OnGetBannersFailed();
    return;
  }
  // The answer may come after this component is gone, so the callback holds a Ref and calls a
  // static method, not a bare this.
  engine::Ref<CloudAdsBannerController> self(this);
  client->AdsBannerClient().GetBanners(
      [self](const CloudAdsBannerCollection& collection) { OnBannersFetched(self, collection); },
      &CloudAdsBannerController::OnGetBannersFailed);
}

void CloudAdsBannerController::OnBannersFetched(engine::Ref<CloudAdsBannerController> self,
                                                const CloudAdsBannerCollection& collection) {
  if (self) self->OnGotBannersSuccessfully(collection);
  // An empty date never expires, which would keep this list for good; dated
  // now, it expires as one that came without a date.
  if (collection.savedDate.empty()) {
    // The answer is const, so the date goes into a copy, and only that copy is saved.
    CloudAdsBannerCollection dated = collection;
    dated.savedDate = GameExtensions::ToDateText(engine::WallClock::LocalNow());
    CloudAdsBannerCache::SaveBanners(StoreRegistry::Instance().GetBannerCacheStore(), dated);
    return;
  }
  CloudAdsBannerCache::SaveBanners(StoreRegistry::Instance().GetBannerCacheStore(), collection);
}

void CloudAdsBannerController::OnGetBannersFailed() {
  DebugLog::LogError("Could not get banner");
  engine::Log::Warning("Could not get banner");
}

void CloudAdsBannerController::OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection) {
  if (isDestroyed) return;
  auto fullScreen = AsBannerList(collection.GetBanner<FullScreenBanner>());
  auto home = AsBannerList(collection.GetBanner<HomeCloudBanner>());
  auto support = AsBannerList(collection.GetBanner<SupportCloudBanner>());
  const auto forceUpdate = collection.GetBanner<ForceUpdateCloudBanner>();

  // The ids are gathered before the ShowOn calls, which move the first three lists away; front()
  // on a list already moved from would have no banner to name.
  std::string viewed;
  for (const auto* list : {&fullScreen, &home, &support})
    if (!list->empty()) AddViewed(viewed, list->front()->Id);
  // The force-update item gets its list below even when the banner is not outdated; only the
  // report depends on this test.
  if (!forceUpdate.empty() && forceUpdate.front()->IsOutdated()) AddViewed(viewed, forceUpdate.front()->Id);

  ShowOn(fullScreenAdsBanner, std::move(fullScreen));
  ShowOn(homeAdsBanner, std::move(home));
  ShowOn(supportAdsBanner, std::move(support));
  ShowOn(forceUpdateBanner, AsBannerList(forceUpdate));

  if (viewed.empty()) return;
  OnAdsBannerViewedRequest request;
  request.rawBannerIds = viewed;
  if (ApplicationClient* client = ApplicationClient::Instance.get()) client->AdsBannerClient().Viewed(request);
}

void CloudAdsBannerController::OnDestroy() { isDestroyed = true; }

// Covers the four item references of the class; the two flags refer to no object and need no
// remapping.
void CloudAdsBannerController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(fullScreenAdsBanner);
  map.Remap(homeAdsBanner);
  map.Remap(supportAdsBanner);
  map.Remap(forceUpdateBanner);
}
