#include "online/AdsBannerService.h"

#include "app/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "online/GeneralResponse.h"

std::string AdsBannerService::BaseUrl() { return DeploymentSettings::Load().CloudFunctionsUrl() + "/adsBanners"; }

std::string AdsBannerService::CloudToken() { return DeploymentSettings::Load().CloudToken(); }

IWebRequestClient::TextMap AdsBannerService::Headers() { return {{"cloudToken", CloudToken()}}; }

void AdsBannerService::GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                                  std::function<void()> onFailed) {
  IWebRequestClient::TextMap queries{{"gamePackageId", engine::Application::identifier()}, {"os", "android"}};
  SendRequest<CloudAdsBannerCollection>(webRequestClient().Get(BaseUrl(), Headers(), std::move(queries)),
                                        std::move(onSuccess), std::move(onFailed));
}

void AdsBannerService::Clicked(const OnAdsBannerClickedRequest& request) {
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/click", request, Headers()), nullptr, nullptr);
}

void AdsBannerService::Viewed(const OnAdsBannerViewedRequest& request) {
  const std::string body = GameExtensions::ToJson(request);
  engine::Log::Info("VIEW: " + body);
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/view", body, Headers()), nullptr, nullptr);
}
