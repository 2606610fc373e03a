/*
 * Builds the supporter function's requests and hands each to the base's SendRequest, which steps
 * it on the host component and passes the outcome to the callbacks. The address and token are read
 * from the deployment settings again for every call. While the cloud-call switch is below 1 the
 * host never runs the request, and neither callback is called.
 */
#include "online/SupporterClient.h"

#include "app/DeploymentSettings.h"
#include "online/GetUserInformationRequest.h"
#include "online/SubscribeRequest.h"
#include "online/UnsubscribeRequest.h"

std::string SupporterClient::BaseUrl() { return DeploymentSettings::Load().CloudFunctionsUrl() + "/supporter"; }

std::string SupporterClient::CloudToken() { return DeploymentSettings::Load().SupporterCloudToken(); }

IWebRequestClient::TextMap SupporterClient::Headers() { return {{"cloudToken", CloudToken()}}; }

void SupporterClient::SendFeedback(const SendFeedbackRequest& request,
                                   std::function<void(const SendFeedbackResponse&)> onSuccess,
                                   std::function<void()> onFailed) {
  // Under this rule a 503 goes to onFailed with its body left unparsed, while a 404 carrying a
  // readable JSON object still reaches onSuccess.
  SendRequest<SendFeedbackResponse>(webRequestClient().Post(BaseUrl() + "/feedback", request, Headers()),
                                    std::move(onSuccess), std::move(onFailed), AnswerRule::ServerErrorFails);
}

void SupporterClient::FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onSuccess,
                               std::function<void()> onFailed) {
  SendRequest<FollowUsResponse>(webRequestClient().Post(BaseUrl() + "/follow-us", request, Headers()),
                                std::move(onSuccess), std::move(onFailed), AnswerRule::ServerErrorFails);
}

void SupporterClient::Subscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed) {
  // The default rule applies here: even a 503 reaches onSuccess if its body reads as a JSON
  // object, so the caller must judge the response by its content.
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/subscribe", SubscribeRequest{}, Headers()),
                               std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::Unsubscribe(std::function<void(const GeneralResponse&)> onSuccess,
                                  std::function<void()> onFailed) {
  SendRequest<GeneralResponse>(webRequestClient().Post(BaseUrl() + "/unsubscribe", UnsubscribeRequest{}, Headers()),
                               std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::GetUserInformation(std::function<void(const GetUserInformationResponse&)> onSuccess,
                                         std::function<void()> onFailed) {
  // This local ends with the call; Get takes the queries by value, so the routine does not depend
  // on it.
  const GetUserInformationRequest request;
  SendRequest<GetUserInformationResponse>(
      webRequestClient().Get(BaseUrl() + "/user-information", Headers(), request.GetQueries()), std::move(onSuccess),
      std::move(onFailed));
}
