#pragma once
// ILeaderboardClient: the leaderboard cloud function as the game-mode
// leaderboards use it. Each call returns at once; the outcome arrives later
// through at most one of the two callbacks (either may be empty), and none
// at all while cloud calls are switched off.
#include <functional>

#include "online/GetGameModeLeaderboardRequest.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/IServiceClient.h"
#include "online/PostGameModeScoreRequest.h"
#include "online/PostGameModeScoreResponse.h"

class ILeaderboardClient : public virtual IServiceClient {
 public:
  virtual void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                      std::function<void(const GetGameModeLeaderboardResponse&)> onSuccess,
                                      std::function<void()> onFailed) = 0;
  virtual void PostGameModeScore(const PostGameModeScoreRequest& request,
                                 std::function<void(const PostGameModeScoreResponse&)> onSuccess,
                                 std::function<void()> onFailed) = 0;
};
