/*
 * Fetches the cross-promotion banners and reports clicks and views of them, with address and token
 * read from the deployment settings at each call. GetBanners passes its outcome to one of two
 * callbacks, while the two reports are sent without any.
 */
#include "online/AdsBannerService.h"

#include "app/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "online/GeneralResponse.h"
#include "online/GetAdsBannersResponse.h"

std::string AdsBannerService::BaseUrl() { return DeploymentSettings::Load().CloudFunctionsUrl() + "/adsBanners"; }

std::string AdsBannerService::CloudToken() { return DeploymentSettings::Load().CloudToken(); }

IWebRequestClient::TextMap AdsBannerService::Headers() { return {{"cloudToken", CloudToken()}}; }

void AdsBannerService::GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                                  std::function<void()> onFailed) {
  IWebRequestClient::TextMap queries{{"gamePackageId", engine::Application::identifier()}, {"os", "android"}};
  // onFailed is copied here, not moved, because SendRequest below takes it as well: this handler
  // uses it for a response that arrived without a usable answer, SendRequest for the failures it
  // detects itself.
  auto answered = [onSuccess = std::move(onSuccess), onFailed](const GetAdsBannersResponse& response) {
    if (!response.IsAnswered()) {
      if (onFailed) onFailed();
      return;
    }
    if (onSuccess) onSuccess(response.ToCollection());
  };
  SendRequest<GetAdsBannersResponse>(webRequestClient().Get(BaseUrl(), Headers(), std::move(queries)),
                                     std::move(answered), std::move(onFailed), AnswerRule::ServerErrorFails);
}

void AdsBannerService::Clicked(const OnAdsBannerClickedRequest& request) {
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/click", request, Headers()), nullptr, nullptr);
}

void AdsBannerService::Viewed(const OnAdsBannerViewedRequest& request) {
  // Serialized once, so the logged text and the posted body are the same string.
  const std::string body = GameExtensions::ToJson(request);
  engine::Log::Info("VIEW: " + body);
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/view", body, Headers()), nullptr, nullptr);
}
