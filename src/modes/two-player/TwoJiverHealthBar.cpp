/*
 * Turns the health bar into a score balance between two players. The base's health changes are
 * overridden to do nothing, so the bar moves through the UpdateBar overload that takes the match,
 * which also picks the faces and writes the scores. Start sets the scores to zero and, when
 * isSelectPlayer1 is set, flips the bar.
 */
#include "modes/two-player/TwoJiverHealthBar.h"

#include <string>

#include "app/LevelController.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "hud/RunningGame.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

void TurnAboutVertical(const engine::Ref<engine::Text>& text) {
  if (!text) return;
  engine::Transform* t = text->transform();
  const engine::Vec3 e = t->localEulerAngles();
  t->set_localEulerAngles({e.x, e.y + 180, e.z});
}

}  // namespace

// The half turn about x swaps top and bottom and would leave the texts mirrored. Another half turn
// about y on each text makes the two add up to a half turn in the plane, so they read correctly
// from the opposite side.
void TwoJiverHealthBar::Start() {
  UpdateHealthText(0, 0);
  if (!LevelController::ins || !LevelController::ins->isSelectPlayer1) return;
  const engine::Vec3 e = transform()->localEulerAngles();
  transform()->set_localEulerAngles({180, e.y, e.z});
  for (const auto* text : {&txtOpponentHealth, &txtPlayerHealth, &txtOpponentScoreRatio, &txtPlayerScoreRatio})
    TurnAboutVertical(*text);
}

void TwoJiverHealthBar::Decrease(float /*amount*/) {}
void TwoJiverHealthBar::UpdateBar() {}
void TwoJiverHealthBar::Increase(int /*count*/) {}
void TwoJiverHealthBar::Decrease(float /*amount*/, int /*floor*/) {}

void TwoJiverHealthBar::UpdateBar(const TwoPlayerMatch& match) {
  const int s1 = match.FirstPlayer()->Score();
  const int s2 = match.SecondPlayer()->Score();
  // The first player's share: 300 against 100 gives 0.75. Before anyone scores it is 0.5, which
  // also avoids dividing by zero.
  const float x = s1 + s2 >= 1 ? static_cast<float>(s1) / static_cast<float>(s1 + s2) : 0.5f;
  // The tween receives the second player's share, 0.25 in that example.
  TweenShare(1 - x);
  const GameController* game = RunningGame();
  const MapData* stage = game ? game->mapData.get() : nullptr;
  if (!stage || !myIcon || !opIcon) return;
  const Character* me = stage->myPlayer.get();
  const Character* op = stage->opPlayer.get();
  const std::shared_ptr<engine::Sprite> none;
  const auto& meNormal = me ? me->icon : none;
  const auto& opNormal = op ? op->icon : none;
  // Both limits are inclusive: at 100 against 300 the share is exactly 0.25, and myIcon already
  // shows iconDie.
  if (x <= 0.25f) {
    ShowFace(myIcon, me ? me->iconDie : none);
    ShowFace(opIcon, opNormal);
  } else if (x >= 0.75f) {
    ShowFace(myIcon, meNormal);
    ShowFace(opIcon, op ? op->iconDie : none);
  } else {
    ShowFace(myIcon, meNormal);
    ShowFace(opIcon, opNormal);
  }
  UpdateHealthText(s1, s2);
}

void TwoJiverHealthBar::UpdateHealthText(int first, int second) {
  SetText(txtPlayerHealth, std::to_string(first));
  SetText(txtOpponentHealth, std::to_string(second));
}

void TwoJiverHealthBar::UpdateScoreRatioText(float first, float second) {
  SetText(txtPlayerScoreRatio, "Score x" + TextUtil::ShortestText(first));
  SetText(txtOpponentScoreRatio, "Score x" + TextUtil::ShortestText(second));
}

void TwoJiverHealthBar::RemapReferences(const engine::CloneMap& map) {
  HealthBar::RemapReferences(map);
  map.Remap(txtOpponentHealth);
  map.Remap(txtPlayerHealth);
  map.Remap(txtOpponentScoreRatio);
  map.Remap(txtPlayerScoreRatio);
}
