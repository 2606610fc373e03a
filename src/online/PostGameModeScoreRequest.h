#pragma once
// PostGameModeScoreRequest: posts the player's score for one game mode. A
// new one carries GamePlayer::CurrentPlayer() (left empty outside an engine
// world); the GameMode property sets the mode's name and number together.
#include <cstdint>
#include <string>

#include "app/GameMode.h"
#include "online/GamePlayer.h"

struct PostGameModeScoreRequest : IRequestBody {
  std::string gameModeName;
  int32_t gameMode = 0;
  GamePlayer player;
  int32_t score = 0;

  PostGameModeScoreRequest();

  ::GameMode GameMode() const { return static_cast<::GameMode>(gameMode); }
  void SetGameMode(::GameMode mode) {
    gameMode = static_cast<int32_t>(mode);
    gameModeName = ToString(mode);
  }
  int32_t Score() const { return score; }
  void SetScore(int32_t value) { score = value; }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameModeName", &PostGameModeScoreRequest::gameModeName},
                           JsonField{"gameMode", &PostGameModeScoreRequest::gameMode},
                           JsonField{"player", &PostGameModeScoreRequest::player},
                           JsonField{"score", &PostGameModeScoreRequest::score});
  }
};
