#pragma once
// GetGameModeLeaderboardRequest: asks for the leaderboard of one game mode;
// it travels only as a query. gameMode is the GameMode number, gameModeName
// its enumerator name; the GameMode property sets both.
//
// ResponseDict: one answer per game mode, shared by every request of that
// mode. It belongs to the engine world (each world starts empty) and has no
// expiry; nothing in the game fills or reads it yet.
#include <cstdint>
#include <map>
#include <string>

#include "app/GameMode.h"
#include "online/ExtendedRequest.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/IWebRequestClient.h"

struct GetGameModeLeaderboardRequest : ExtendedRequest {
  std::string gameModeName;
  int32_t gameMode = 0;

  ::GameMode GameMode() const { return static_cast<::GameMode>(gameMode); }
  void SetGameMode(::GameMode mode);

  // "os", "deviceId", "gamePackageId", "gameModeName", in that order; the
  // number stays out.
  IWebRequestClient::TextMap GetQueries() const;

  static std::map<::GameMode, GetGameModeLeaderboardResponse>& ResponseDict();
  static void SetResponseDict(std::map<::GameMode, GetGameModeLeaderboardResponse> dict);
  void SetCachedResponse(const GetGameModeLeaderboardResponse& response) const;
  bool HasCachedResponse() const;
  // Only after HasCachedResponse answered true.
  const GetGameModeLeaderboardResponse& GetCachedResponse() const;

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<ExtendedRequest>(JsonField{"gameModeName", &GetGameModeLeaderboardRequest::gameModeName},
                                            JsonField{"gameMode", &GetGameModeLeaderboardRequest::gameMode});
  }
};
