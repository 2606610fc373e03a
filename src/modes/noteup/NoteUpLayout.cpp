/*
 * Turns a built falling scene over by writing negated heights to its lane starts and two lines.
 */
#include "modes/noteup/NoteUpLayout.h"

#include "engine/core/Transform.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace {

void SetY(engine::Transform* point, float y) {
  if (!point) return;
  const engine::Vec3 at = point->localPosition();
  point->set_localPosition({at.x, y, at.z});
}

}  // namespace

void NoteUpLayout::Apply(GameController& game) {
  game.isNoteDownToUp = true;
  // Heights come from constants, not the current positions, so a second call changes nothing.
  for (auto& lane : game.defaulBoxPos) SetY(lane.get(), -GameScene::kSpawnRowY);
  SetY(game.bottom1Transform.get(), -GameScene::kBottomLineY);
  SetY(game.topTransform.get(), -GameScene::kTopLineY);
}
