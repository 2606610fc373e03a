#pragma once
// GamePlayer: a player as the leaderboard service knows it (display name,
// device-based id, package id).
//
// A plain GamePlayer{} is an empty record (what the reader fills from an
// answer); Local() is this install's player: the stored name ("Anonymous"
// until one is saved), the engine's device id and the app's package.
//
// CurrentPlayer() is made by Local() on its first read and then kept for the
// world, with the name it was made with: a name saved later reaches the
// posts after a restart. Name() of the entry of this device reads the stored
// name now, so the own row always shows it.
#include <string>

#include "util/IRequestBody.h"

struct GamePlayer {
  std::string name;
  std::string playerId;
  std::string gamePackageId;

  static GamePlayer Local();
  static const GamePlayer& CurrentPlayer();
  static void SetCurrentPlayer(GamePlayer player);

  std::string Name() const;
  void SetName(std::string value) { name = std::move(value); }
  const std::string& PlayerId() const { return playerId; }
  // The id is this device's, compared exactly (letter case counts).
  bool IsMainPlayer() const;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"name", &GamePlayer::name}, JsonField{"playerId", &GamePlayer::playerId},
                           JsonField{"gamePackageId", &GamePlayer::gamePackageId});
  }
};
