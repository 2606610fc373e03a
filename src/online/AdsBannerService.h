#pragma once
// AdsBannerService: the client of the cross-promotion banner cloud function.
//
//   GetBanners: GET  BaseUrl() ?gamePackageId=<package>&os=android
//   Clicked:    POST BaseUrl() + "/click" the caller's record
//   Viewed:     POST BaseUrl() + "/view"  the caller's record, after one
//               info line "VIEW: " + the body (banner ids, the package and
//               "android": nothing personal), written even while cloud
//               calls are off
//
// Each carries the one header "cloudToken" = CloudToken(). An answer to
// GetBanners is a collection when it holds a "banners" list and its
// `success` is not false (GetAdsBannersResponse), kept within the
// collection's limits; a 5xx status, an error answer (a 404 "{}", a 401
// {"success": false}) or one over the answer limit ("Cloud banners: answer
// too large") is a failed fetch. The answers to the two reports are not
// read. The service keeps nothing between calls.
//
// BaseUrl() is the deployment's CLOUD_FUNCTIONS_URL + "/adsBanners" and
// CloudToken() its CLOUD_TOKEN, shared with the leaderboard function.
#include <string>

#include "online/IAdsBannerClient.h"
#include "online/ServiceBase.h"

class AdsBannerService : public ServiceBase, public IAdsBannerClient {
 public:
  explicit AdsBannerService(engine::Component* host) : ServiceBase(host, "Cloud banners") {}

  static std::string BaseUrl();
  static std::string CloudToken();

  void GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                  std::function<void()> onFailed) override;
  void Clicked(const OnAdsBannerClickedRequest& request) override;
  void Viewed(const OnAdsBannerViewedRequest& request) override;

 private:
  static IWebRequestClient::TextMap Headers();
};
