/*
 * Copies a character's icon into the image on enabling, going from running game to stage to
 * character and stopping where a link is missing.
 */
#include "hud/DialogPortrait.h"

#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "hud/RunningGame.h"

void DialogPortrait::OnEnable() {
  engine::Image* picture = image.get();
  const GameController* game = RunningGame();
  const MapData* stage = game ? game->mapData.get() : nullptr;
  if (!picture || !stage) return;
  const Character* speaker = isPlayerSide ? stage->myPlayer.get() : stage->opPlayer.get();
  if (speaker && speaker->icon) picture->sprite = speaker->icon;
}
