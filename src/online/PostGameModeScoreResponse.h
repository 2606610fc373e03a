#pragma once
// PostGameModeScoreResponse: the top players after a posted score; the same
// shape as the list answer.
#include "online/GetGameModeLeaderboardResponse.h"

struct PostGameModeScoreResponse : GetGameModeLeaderboardResponse {};
