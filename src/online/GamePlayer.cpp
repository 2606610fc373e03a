/*
 * Builds this install's player from the profile store and the platform, and holds one current
 * player for the engine world. CurrentPlayer() fills the slot when it is empty, SetCurrentPlayer()
 * overwrites it, and the world reset empties it.
 */
#include "online/GamePlayer.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

namespace {

std::optional<GamePlayer>& Current() {
  static std::optional<GamePlayer> current;
  return current;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Current().reset(); });
  return true;
}();

}  // namespace

GamePlayer GamePlayer::Local() {
  GamePlayer player;
  player.name = StoreRegistry::Instance().GetProfileStore().GetPlayerName();
  player.playerId = engine::Application::deviceUniqueIdentifier();
  player.gamePackageId = engine::Application::identifier();
  return player;
}

// The reference points into the shared slot: SetCurrentPlayer changes what it shows, and a world
// reset ends its life. Copy the player to keep it longer.
const GamePlayer& GamePlayer::CurrentPlayer() {
  if (!Current()) Current() = Local();
  return *Current();
}

void GamePlayer::SetCurrentPlayer(GamePlayer player) { Current() = std::move(player); }

std::string GamePlayer::Name() const {
  if (IsMainPlayer()) return StoreRegistry::Instance().GetProfileStore().GetPlayerName();
  return name;
}

bool GamePlayer::IsMainPlayer() const { return playerId == engine::Application::deviceUniqueIdentifier(); }
