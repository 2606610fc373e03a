#include "app/GameStatic.h"

#include "gameplay/GameController.h"

void GameStatic::Awake() { ins = engine::Ref<GameStatic>(this); }

void GameStatic::RemapReferences(const engine::CloneMap& map) { map.Remap(gameController); }

std::string GameStatic::MakeKeyForSkipstoneMode(std::string_view id) {
  return std::string(PREFIX_TWO_JIVER) + std::string(id);
}

std::string GameStatic::MakeKeyForShottingGameMode(std::string_view id) {
  return std::string(PREFIX_SHOTTING_GAME) + std::string(id);
}

std::string GameStatic::MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterName) {
  return std::string(PREFIX_CHARACTER_TEST) + std::string(characterName) + "-" + std::string(songId);
}

std::string GameStatic::MakeKeyForTwoJiverMode(std::string_view id) {
  return std::string(id) + std::string(PREFIX_TWO_JIVER);
}
