/*
 * Joins the prefix and the version constant in Start, and does nothing when no label is set.
 */
#include "app/GameVersionInfo.h"

#include <string>

#include "app/GameConstants.h"

void GameVersionInfo::Start() {
  if (gameVersionText) gameVersionText->text = std::string(kPrefix) + GameConstants::GAME_VERSION;
}

void GameVersionInfo::RemapReferences(const engine::CloneMap& map) { map.Remap(gameVersionText); }
