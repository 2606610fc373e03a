/*
 * Turns a leaderboard request into query pairs and manages an answer cache shared by all requests.
 * The cache methods take their key from the request's gameMode number, so the mode has to be set
 * before they are used.
 */
#include "online/GetGameModeLeaderboardRequest.h"

#include "engine/core/World.h"

namespace {

std::map<GameMode, GetGameModeLeaderboardResponse>& Dict() {
  static std::map<GameMode, GetGameModeLeaderboardResponse> dict;
  return dict;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Dict().clear(); });
  return true;
}();

}  // namespace

// The query sends the name while the cache uses the number. Changing one alone would ask for one
// mode and store the answer under another.
void GetGameModeLeaderboardRequest::SetGameMode(::GameMode mode) {
  gameMode = static_cast<int32_t>(mode);
  gameModeName = ToString(mode);
}

IWebRequestClient::TextMap GetGameModeLeaderboardRequest::GetQueries() const {
  return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}, {"gameModeName", gameModeName}};
}

std::map<GameMode, GetGameModeLeaderboardResponse>& GetGameModeLeaderboardRequest::ResponseDict() { return Dict(); }

void GetGameModeLeaderboardRequest::SetResponseDict(std::map<::GameMode, GetGameModeLeaderboardResponse> dict) {
  Dict() = std::move(dict);
}

// A later answer for the same mode overwrites the earlier one.
void GetGameModeLeaderboardRequest::SetCachedResponse(const GetGameModeLeaderboardResponse& response) const {
  Dict()[GameMode()] = response;
}

bool GetGameModeLeaderboardRequest::HasCachedResponse() const { return Dict().contains(GameMode()); }

const GetGameModeLeaderboardResponse& GetGameModeLeaderboardRequest::GetCachedResponse() const {
  // at() throws std::out_of_range when the mode has no entry. The reference lasts until the map is
  // cleared or replaced.
  return Dict().at(GameMode());
}
