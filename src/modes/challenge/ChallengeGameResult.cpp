/*
 * Settles the verdict of a finished song and fills the panel from it. Show keeps the pair for the
 * later button clicks, writes the verdict to the shared DataTransaction, and picks the title and
 * the Next or Replay button by the same flag.
 */
#include "modes/challenge/ChallengeGameResult.h"

#include <string>
#include <utility>

#include "achievements/GameResultActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "hud/DataTransaction.h"
#include "modes/challenge/BaseChallenge.h"
#include "modes/challenge/ChallengeAchievement.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeResultActions.h"
#include "util/SceneObjectUtil.h"


void ChallengeGameResult::Show(std::shared_ptr<BaseChallenge> playing,
                               std::shared_ptr<ChallengeAchievement> playingAchievement,
                               const std::shared_ptr<SongFinishedActivity>& activity) {
  challenge = std::move(playing);
  achievement = std::move(playingAchievement);
  DataTransaction* handOver = DataTransaction::Instance();
  // The tests run left to right, so Match is called only for a handed-over win with both an
  // achievement and an activity. A win whose achievement does not match ends as LOSE, with Replay
  // shown and Next hidden.
  const bool won = handOver && handOver->IsWin() && achievement && activity && achievement->Match(activity.get());
  if (handOver) handOver->gameResult = won ? ChallengeResult::WIN : ChallengeResult::LOSE;
  SetText(txtGameResult, std::string(won ? kWinTitle : kLoseTitle));

  // Null when there is no activity or its event is of another type; EndUpdate is given the pointer
  // either way.
  std::shared_ptr<GameResultActivity> event =
      activity ? std::dynamic_pointer_cast<GameResultActivity>(activity->ToGameEvent()) : nullptr;
  SetText(txtResult, achievement ? achievement->EndUpdate(event) : std::string());

  SetShown(btnHome, true);
  SetShown(btnNext, won);
  SetShown(btnReplay, !won);
  // Depends on the challenge alone, not on the verdict.
  SetShown(btnUnlockAndNext, ChallengeResultActions::OffersGetOver(challenge.get()));

  if (engine::GameObject* coin = coinObject.get()) {
    // A bonus of 0 hides the coin object and leaves its text untouched; 5 shows "+5".
    const int bonus = handOver ? handOver->coinBonus : 0;
    coin->SetActive(bonus >= 1);
    if (bonus >= 1) SetText(coinText, "+" + std::to_string(bonus));
  }
  gameObject()->SetActive(true);
}

// The co_await is what makes this body a coroutine and so gives it a Routine to return.
engine::Routine ChallengeGameResult::ShowResultCor() { co_await engine::NextFrame{}; }

void ChallengeGameResult::OnClickBtnReplay() { ChallengeResultActions::Replay(*this); }

void ChallengeGameResult::OnClickBtnUnlockAndNext() {
  if (!adFailure_) adFailure_ = ChallengeResultActions::MakeAdFailure();
  ChallengeResultActions::GetOverByAd(challenge, achievement, challengeController, adFailure_);
}

void ChallengeGameResult::RemapReferences(const engine::CloneMap& map) {
  // The buttons, result text and coin fields are inherited, so their remapping is left to the base
  // call.
  KovraGameResult::RemapReferences(map);
  map.Remap(txtGameResult);
  map.Remap(challengeController);
}
