#pragma once
// SupporterClient: the client of the supporter cloud function, which keeps
// the player's contact e-mail and subscription and takes their feedback.
//
//   SendFeedback:       POST BaseUrl() + "/feedback"    the caller's record
//   FollowUs:           POST BaseUrl() + "/follow-us"   the caller's record
//   Subscribe:          POST BaseUrl() + "/subscribe"   a new SubscribeRequest
//   Unsubscribe:        POST BaseUrl() + "/unsubscribe" a new UnsubscribeRequest
//   GetUserInformation: GET  BaseUrl() + "/user-information" with the
//                       queries of a new GetUserInformationRequest
//
// Each carries the one header "cloudToken" = CloudToken(), made fresh per
// request; the token travels nowhere else. The client keeps nothing: two
// equal calls are two requests.
//
// A feedback or follow-us answered with a 5xx status ends in onFailed
// whatever its body says (AnswerRule::ServerErrorFails): the player is told
// the submission failed, never that a server error was a success. Any other
// readable answer goes to onSuccess, and the panel reads its `success`.
//
// BaseUrl() is the deployment's CLOUD_FUNCTIONS_URL + "/supporter" and
// CloudToken() its SUPPORTER_CLOUD_TOKEN, which is not the token the
// leaderboard and banner functions share.
#include <string>

#include "online/ISupporterClient.h"
#include "online/ServiceBase.h"

class SupporterClient : public ServiceBase, public ISupporterClient {
 public:
  explicit SupporterClient(engine::Component* host) : ServiceBase(host, "Supporter") {}

  static std::string BaseUrl();
  static std::string CloudToken();

  void SendFeedback(const SendFeedbackRequest& request, std::function<void(const SendFeedbackResponse&)> onSuccess,
                    std::function<void()> onFailed) override;
  void FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onSuccess,
                std::function<void()> onFailed) override;
  void Subscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed) override;
  void Unsubscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed) override;
  void GetUserInformation(std::function<void(const GetUserInformationResponse&)> onSuccess,
                          std::function<void()> onFailed) override;

 private:
  static IWebRequestClient::TextMap Headers();
};
