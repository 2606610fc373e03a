/*
 * Turns the two leaderboard calls into web requests and leaves the handling of their answers to
 * SendRequest. The address and token are read from the deployment settings at each call, so
 * nothing is kept here between requests. Reading goes through a GET with queries, posting through
 * a POST with a body.
 */
#include "online/leaderboards/LeaderboardService.h"

#include "app/DeploymentSettings.h"

// The setting should not end in a slash, since the path added here begins with one.
std::string LeaderboardService::BaseUrl() { return DeploymentSettings::Load().CloudFunctionsUrl() + "/leaderboard"; }

std::string LeaderboardService::CloudToken() { return DeploymentSettings::Load().CloudToken(); }

// Both calls take their headers from here, so a change reaches reads and posts alike.
IWebRequestClient::TextMap LeaderboardService::Headers() { return {{"cloudToken", CloudToken()}}; }

void LeaderboardService::GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                                std::function<void(const GetGameModeLeaderboardResponse&)> onSuccess,
                                                std::function<void()> onFailed) {
  SendRequest<GetGameModeLeaderboardResponse>(webRequestClient().Get(BaseUrl() + "/", Headers(), request.GetQueries()),
                                              std::move(onSuccess), std::move(onFailed));
}

void LeaderboardService::PostGameModeScore(const PostGameModeScoreRequest& request,
                                           std::function<void(const PostGameModeScoreResponse&)> onSuccess,
                                           std::function<void()> onFailed) {
  // The board stores a posted score as posted; a server error must not be.
  SendRequest<PostGameModeScoreResponse>(webRequestClient().Post(BaseUrl() + "/player", request, Headers()),
                                         std::move(onSuccess), std::move(onFailed), AnswerRule::ServerErrorFails);
}
