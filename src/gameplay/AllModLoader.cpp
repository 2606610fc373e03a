#include "gameplay/AllModLoader.h"

#include "app/GameStatic.h"
#include "gameplay/GameController.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "hud/TextScoreBonusEffect.h"

MapData* AllModLoader::CurrentMap() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(maps.size())) return nullptr;
  return maps[currentIndex].get();
}

void AllModLoader::SetCurrentMap() {
  MapData* current = CurrentMap();
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  MapData* stage = game ? game->mapData.get() : nullptr;
  if (!current || !stage) return;
  current->gameObject()->SetActive(true);
  if (current->myPlayer) stage->myPlayer = current->myPlayer;
  if (current->opPlayer) stage->opPlayer = current->opPlayer;
  stage->companionPlayer = current->companionPlayer;
  if (current->textScoreBonusEffect) stage->textScoreBonusEffect = current->textScoreBonusEffect;
  stage->tapEffect = current->tapEffect;
  stage->animCustomGameOver = current->animCustomGameOver;
}

void AllModLoader::RemapReferences(const engine::CloneMap& map) {
  for (auto& stage : maps) map.Remap(stage);
}
