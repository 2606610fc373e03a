// GameController: what hits, misses, wrong presses and the opponent cost
// or give in health, and the bookkeeping of a miss.
//
// The health itself lives in the HUD bar; every loss the player can be
// protected from goes through DecreaseHP, while a hit's gain and the
// opponent's drain go to the bar directly (no protection applies to them;
// the opponent's drain stops at the stage's floor instead). A drop to 0 or
// below raises the bar's death event, which set-up hands to PreGameOver.

#include "app/Difficulty.h"
#include "app/GameConstants.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "hud/PreGameOverController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "media/MusicPlayer.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace {

constexpr float kNotSet = -1;

bool IsKnownDifficulty(Difficulty difficulty) {
  return difficulty >= Difficulty::easy && difficulty <= Difficulty::hell;
}

}  // namespace

void GameController::DecreaseHP(float amount, int floor) {
  LuckyItemManager* lucky = LuckyItemManager::ins.get();
  if (notDie || IsUnDying() || (lucky && lucky->IsNotLoseHpWhenMissNote())) return;
  if (healthBar) healthBar->Decrease(amount, floor);
  if (amount > 0 && lucky) lucky->GenerateLuckyItem(LuckyItemKind::LuckyStar);
}

void GameController::ApplyMiss(int lane, int damage) {
  DecreaseHP(static_cast<float>(damage), 0);
  if (mapData && mapData->myPlayer) mapData->myPlayer->MissNote(lane);
  // The voice goes quiet until the next correct press brings it back.
  if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(true, 0);
  ++missCount;
  resultRecord->SetMissCount(missCount);
  if (gameUI) gameUI->UpdateScoreInfo();
  combo = 0;
  if (onMissOrWrongTapBox.size() > 0) onMissOrWrongTapBox.Invoke(nullptr);
}

void GameController::MissNote(int lane, int damage) {
  if (PreGameOverController* screen = PreGameOverController::Instance.get())
    screen->gameOverReason = GameOverReason::MISS_NOTE;
  ApplyMiss(lane, damage);
}

void GameController::HandleMissNote(BoxBase* /*box*/) {}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
  if (!box || !healthBar) return;
  if (!box->isOpponent) {
    healthBar->Increase(1);
  } else if (mapData && mapData->enemyDamage > 0) {
    healthBar->Decrease(mapData->enemyDamage * bfDamageReceivedRatio, mapData->minHPRemainWhenEnemyDamage);
  }
}

void GameController::HandleEndTouchSuccessNote(BoxBase* /*box*/) {}

void GameController::ResetHpReduceWhenMissNote(Difficulty difficulty) {
  if (!IsKnownDifficulty(difficulty)) return;
  float damage = mapData ? mapData->mapDataConfig.DamageReceivedWhenMissNote(difficulty) : kNotSet;
  if (damage == kNotSet) damage = static_cast<float>(GameConstants::HDCSAM);
  damageReceivedWhenMissNote = damage;
}

void GameController::ResetHPReduceWhenPressWrongNote(Difficulty difficulty) {
  if (!IsKnownDifficulty(difficulty)) return;
  float damage = mapData ? mapData->mapDataConfig.DamageReceivedWhenPressWrongNote(difficulty) : kNotSet;
  if (damage == kNotSet && mapData) damage = static_cast<float>(mapData->hpReduceWhenPressWrong);
  if (damage == kNotSet) damage = static_cast<float>(GameConstants::HDCSAM);
  damageReceivedWhenPressWrongNote = damage;
}

bool GameController::IsUnDying() {
  const float musicTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
  return musicTime < undyingUntil;
}
