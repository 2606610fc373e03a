/*
 * Runs the game-over panel in one of two ways, depending on whether the stage has its own
 * game-over animation; showing the panel and pressing Next each test this afresh. OnEnable starts
 * the presentation and the one leaderboard post, and Next leads through hiding the panel to the
 * game's revival check. Of the two flags, nextPressed_ is cleared at each showing and hasPosted_
 * is not.
 */
#include "hud/GameOverController.h"

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/MapData.h"
#include "hud/DataTransaction.h"
#include "hud/RunningGame.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "util/CommonUtils.h"
#include "util/DelayUtil.h"

namespace {

// A top percent below this (or a board that already shows players) is
// worth posting the story total for.
constexpr int kPostBelowTopPercent = 6;

// Null outside a game or while the game has no stage, so callers test the result.
MapData* RunningStage() {
  GameController* game = RunningGame();
  return game ? game->mapData.get() : nullptr;
}

}  // namespace

void GameOverController::OnEnable() {
  nextPressed_ = false;
  MapData* stage = RunningStage();
  if (stage && stage->animCustomGameOver) {
    for (const auto& object : listGameOverObject)
      if (object) object->SetActive(false);
  } else if (charSprite) {
    charSprite->set_position(charPosStart);
    if (btnNext) btnNext->set_localScale({0, 0, 0});
    // The glide can outlast this panel, so the callback holds a Ref and tests it rather than using
    // `this`.
    engine::Ref<GameOverController> self(this);
    engine::DoMove(charSprite.get(), {0, 0, 0}, kGlideSeconds).OnComplete([self] {
      if (self) self->ShowBtnNext();
    });
  }
  if (stage) stage->DisableAllInGameTextAnimation();
  if (!hasPosted_) {
    // Set whether or not PostStoryScore then posts, so a showing that the rule turns down is not
    // tried again later.
    hasPosted_ = true;
    PostStoryScore();
  }
}

void GameOverController::PostStoryScore() {
  LevelController* level = LevelController::ins.get();
  if (!level || level->gameMode != GameMode::StoryMode) return;
  auto song = level->GetCurrentSong();
  if (!song || song->week < 1) return;
  // The hand-over still holds the game before this one: this game's numbers
  // are written only when it goes to the result scene.
  DataTransaction* handOver = DataTransaction::Instance();
  // Without a hand-over the top percent counts as 0, which is below the limit and so allows the
  // post.
  const int topPercent = handOver ? handOver->topPercent : 0;
  std::shared_ptr<ILeaderboard> board = GameModeLeaderboardRegistry::GetGameModeLeaderboard(level->gameMode);
  // Both conditions are needed to skip: 6 with an empty board posts nothing, while 5, or 6 with
  // one listed player, posts.
  if (topPercent >= kPostBelowTopPercent && board->Players().empty()) return;
  board->PostScore(level->GetHighScore(level->currentScore, song->id), nullptr, nullptr);
}

void GameOverController::ShowBtnNext() {
  if (btnNext) engine::DoScale(btnNext.get(), kNextScale, kNextPopSeconds);
}

void GameOverController::OnClickNextBtn() {
  if (nextPressed_) return;
  nextPressed_ = true;
  MapData* stage = RunningStage();
  if (stage && stage->animCustomGameOver) {
    FireConfirm();
    engine::Ref<GameOverController> self(this);
    // The panel stays active through the delay, and CloseGameOver hides it afterwards.
    StartCoroutine(DelayUtil::WaitAndInvoke(kCloseDelaySeconds, [self] {
      if (self) self->CloseGameOver();
    }));
    return;
  }
  gameObject()->SetActive(false);
  if (GameController* game = RunningGame()) game->CheckAndShowRevivalPopup();
}

void GameOverController::CloseGameOver() {
  gameObject()->SetActive(false);
  if (GameController* game = RunningGame()) game->CheckAndShowRevivalPopup();
  MapData* stage = RunningStage();
  if (stage && stage->animCustomGameOver) stage->animCustomGameOver->gameObject()->SetActive(false);
}

void GameOverController::FireConfirm() {
  if (CommonUtils::AnimatorHasParameter(kConfirmTrigger, animator.get())) animator->SetTrigger(kConfirmTrigger);
}

void GameOverController::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : listGameOverObject) map.Remap(object);
  map.Remap(animator);
  map.Remap(charSprite);
  map.Remap(btnNext);
}
