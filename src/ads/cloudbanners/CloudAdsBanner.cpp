/*
 * Links a banner to its clicked mark in the cache store and to the click report. OnClick sets the
 * mark before posting, so the mark is kept even when there is no ApplicationClient and nothing is
 * sent.
 */
#include "ads/cloudbanners/CloudAdsBanner.h"

#include "ads/OnAdsBannerClickedRequest.h"
#include "online/ApplicationClient.h"
#include "online/IAdsBannerClient.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"

// Pure virtual in the class, yet it needs this body because the destructors of derived classes
// call it.
CloudAdsBanner::~CloudAdsBanner() = default;

bool CloudAdsBanner::IsNotClicked() const { return !StoreRegistry::Instance().GetBannerCacheStore().IsClicked(Id); }

void CloudAdsBanner::OnClick() {
  StoreRegistry::Instance().GetBannerCacheStore().SetClicked(Id);
  PostClick();
}

void CloudAdsBanner::PostClick() const {
  OnAdsBannerClickedRequest request;
  request.bannerId = Id;
  if (ApplicationClient* client = ApplicationClient::Instance.get()) client->AdsBannerClient().Clicked(request);
}
