#include "hud/GameUI.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"

namespace {

constexpr engine::Vec3 kVideoAway{999, 999, 999};

GameController* RunningGame() { return GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr; }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GameUI::UpdateScoreInfo() {
  GameController* game = RunningGame();
  if (!infoText || !game) return;
  // Rebuilt into the line the HUD keeps: a score change or a miss in play
  // allocates nothing once the line has grown to its size.
  scoreLine_.clear();
  if (game->musicController && game->musicController->currentSong) {
    const Song& song = *game->musicController->currentSong;
    char rate[16];
    std::snprintf(rate, sizeof rate, "%.2f", game->GetSpeedRate());
    scoreLine_.append(song.singer).append(" - ").append(song.songName).append(" x").append(rate);
  }
  const bool botPlay = LevelController::ins && LevelController::ins->isBotPlay;
  if (!botPlay) {
    char number[32];
    scoreLine_.append(" | Score: ").append(number, std::to_chars(number, number + sizeof number, game->score).ptr);
    scoreLine_.append(" | Misses: ")
        .append(number, std::to_chars(number, number + sizeof number, game->missCount).ptr);
    scoreLine_.append(" | Accuracy: ")
        .append(number, std::to_chars(number, number + sizeof number, game->GetAccuracy()).ptr)
        .append("%");
  }
  infoText->text = scoreLine_;
}

void GameUI::SetPlayControlsShown(bool shown) {
  for (const auto& control : playControls) SetShown(control, shown);
  SetShown(skipButton, !shown);
  GameController* game = RunningGame();
  if (game && game->tTapArea) game->tTapArea->gameObject()->SetActive(shown);
  MapData* stage = game ? game->mapData.get() : nullptr;
  if (!stage || !stage->videoPlayer) return;
  if (shown) {
    stage->ResetVideoPlayerPositionToDefault();
  } else {
    stage->videoPlayer->transform()->set_position(kVideoAway);
  }
}

void GameUI::StartAnimation() {
  isAnimationMode = true;
  SetPlayControlsShown(false);
}

void GameUI::EndAnimation() {
  isAnimationMode = false;
  SetPlayControlsShown(true);
  if (GameController* game = RunningGame()) game->UpdateTapAreaPosition(kTapAreaMoveSeconds);
}

void GameUI::StartGameCount() { SetShown(countdown, true); }

void GameUI::ShowStartGame() {
  for (const auto& object : listStartGame) SetShown(object, true);
  SetShown(countdown, false);
}

void GameUI::ShowReplayScreen() {
  if (gReplayScreen) {
    gReplayScreen->SetActive(true);
    return;
  }
  if (GameController* game = RunningGame()) game->gameOver();
}

void GameUI::ShowGameOverScreen(engine::Animator* customAnimator) {
  if (!gGameOver) {
    if (GameController* game = RunningGame()) game->CheckAndShowRevivalPopup();
    return;
  }
  if (customAnimator) customAnimator->gameObject()->SetActive(true);
  SetShown(gReplayScreen, false);
  gGameOver->SetActive(true);
  for (const auto& object : listStartGame) SetShown(object, false);
}

void GameUI::ShowWeekClearScreen() {
  SetShown(gWeekClear, true);
  SetShown(gGameResult, false);
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void GameUI::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : listStartGame) map.Remap(object);
  for (auto& object : playControls) map.Remap(object);
  map.Remap(skipButton);
  map.Remap(countdown);
  map.Remap(infoText);
  map.Remap(gGameOver);
  map.Remap(gReplayScreen);
  map.Remap(gWeekClear);
  map.Remap(gGameResult);
}
