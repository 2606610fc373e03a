#pragma once
// LeaderboardService: the client of the leaderboard cloud function.
//
//   GetGameModeLeaderboard: GET BaseUrl() + "/" with the request's queries
//   PostGameModeScore:      POST BaseUrl() + "/player" with the request's JSON
//
// Both carry the one header "cloudToken" = CloudToken(), made fresh for each
// request; the token travels nowhere else. Answers go through ServiceBase
// unchanged (the post with AnswerRule::ServerErrorFails: a 5xx answer to it
// is a failed post, whatever its body); the service neither caches nor sorts.
//
// BaseUrl() is the deployment's CLOUD_FUNCTIONS_URL + "/leaderboard" and
// CloudToken() its CLOUD_TOKEN (DeploymentSettings): hosts and tokens are
// configuration, never code.
#include <string>

#include "online/ServiceBase.h"
#include "online/leaderboards/ILeaderboardClient.h"

class LeaderboardService : public ServiceBase, public ILeaderboardClient {
 public:
  explicit LeaderboardService(engine::Component* host) : ServiceBase(host, "Leaderboard") {}

  static std::string BaseUrl();
  static std::string CloudToken();

  void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                              std::function<void(const GetGameModeLeaderboardResponse&)> onSuccess,
                              std::function<void()> onFailed) override;
  void PostGameModeScore(const PostGameModeScoreRequest& request,
                         std::function<void(const PostGameModeScoreResponse&)> onSuccess,
                         std::function<void()> onFailed) override;

 private:
  static IWebRequestClient::TextMap Headers();
};
