// GameController: what a press shows and plays in the lanes — the lane
// targets' press animations, the haptic tap of a hit, the vocal track's
// return on a hit, and the wrong tap.
//
// The first tap area's targets (listTouchEffect) are pressed down by
// kLaneTouchDepth, the second one's (listNoteTargetEffect, the note-up and
// two-player layouts) up by kLaneTargetLift. Each target keeps one LanePush that
// every press restarts.
#include "engine/services/Haptics.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "hud/PreGameOverController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/LanePush.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"
#include "rewards/lucky/LuckyItemManager.h"
#include "ui/ImageAnimate.h"

namespace {

ImageAnimate* LaneTarget(const std::vector<engine::Ref<ImageAnimate>>& targets, int lane) {
  if (lane < 0 || lane >= static_cast<int>(targets.size())) return nullptr;
  return targets[static_cast<size_t>(lane)].get();
}

LanePush* PushOf(ImageAnimate& target) {
  engine::GameObject* object = target.gameObject();
  auto* push = object->GetComponent<LanePush>();
  return push ? push : object->AddComponent<LanePush>();
}

}  // namespace

void GameController::AttachLanePushes() {
  for (const auto* targets : {&listTouchEffect, &listNoteTargetEffect})
    for (const engine::Ref<ImageAnimate>& target : *targets)
      if (target) PushOf(*target);
}

void GameController::PressLaneTarget(const std::vector<engine::Ref<ImageAnimate>>& targets, int lane, bool loop,
                                     float depth, bool returnAfter) {
  ImageAnimate* target = LaneTarget(targets, lane);
  if (!target) return;
  target->isLoop = loop;
  target->Play();
  PushOf(*target)->Press(depth, returnAfter);
}

void GameController::ReleaseLaneTarget(const std::vector<engine::Ref<ImageAnimate>>& targets, int lane) {
  ImageAnimate* target = LaneTarget(targets, lane);
  if (!target) return;
  target->Stop();
  PushOf(*target)->Release();
}

void GameController::RestLaneTargets() {
  for (const auto* targets : {&listTouchEffect, &listNoteTargetEffect})
    for (const engine::Ref<ImageAnimate>& target : *targets) {
      if (!target) continue;
      target->isPlaying = false;
      target->UpdateSprite(0);
      PushOf(*target)->Release();
    }
}

void GameController::PlayTouchAnim(int lane, bool downToUp) {
  PressLaneTarget(listTouchEffect, lane, false, kLaneTouchDepth, true);
  if (downToUp) PressLaneTarget(listNoteTargetEffect, lane, false, kLaneTargetLift, true);
}

void GameController::StartLoopTouchAnim(int lane, bool downToUp) {
  PressLaneTarget(listTouchEffect, lane, true, kLaneTouchDepth, false);
  if (downToUp) PressLaneTarget(listNoteTargetEffect, lane, true, kLaneTargetLift, false);
}

void GameController::StopLoopTouchAnime(int lane, bool downToUp) {
  ReleaseLaneTarget(listTouchEffect, lane);
  if (downToUp) ReleaseLaneTarget(listNoteTargetEffect, lane);
  engine::Haptics::Cancel();
}

// The landscape and two-player controllers use it; this class never does.
void GameController::PlayTouchAnimMiss(int lane, bool /*downToUp*/) {
  PressLaneTarget(listTouchEffect, lane, false, kLaneTouchDepth, true);
}

void GameController::TruePressButton(bool isOpponent) {
  const Character* side = mapData ? (isOpponent ? mapData->opPlayer : mapData->myPlayer).get() : nullptr;
  // A stage whose voice player sings for this side keeps the vocal track as it is.
  const bool ownVoice = mapData && mapData->HasVoicePlayer() && side && side->IsVoiceEnabled();
  if (!ownVoice && musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(true, 1);
  if (!isOpponent) engine::Haptics::Impact(engine::HapticImpact::Medium);
  // Every hit of either side postpones the automatic camera focus switch.
  focusTimer = 0;
}

void GameController::MissPressButton(int lane, bool downToUp) {
  PlayTouchAnim(lane, downToUp);
  if (GameplayModifiers::isGhostTap) return;
  if (LuckyItemManager::ins && LuckyItemManager::ins->IsNotLoseHpWhenTouchWrong()) return;
  // The damage is the stage's value truncated toward zero, as for misses.
  ApplyMiss(lane, static_cast<int>(damageReceivedWhenPressWrongNote));
  if (PreGameOverController* screen = PreGameOverController::Instance.get()) {
    screen->wrongTouchedLane = lane;
    screen->gameOverReason = GameOverReason::WRONG_NOTE;
  }
}
