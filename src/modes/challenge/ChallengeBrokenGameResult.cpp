/*
 * Fills the panel from the pair and event passed to Show and keeps that pair for the buttons. The
 * ad button later passes it on to ChallengeResultActions, so Show has to run before a click can
 * act on a challenge.
 */
#include "modes/challenge/ChallengeBrokenGameResult.h"

#include <string>
#include <utility>

#include "achievements/ChallengeBrokenEvent.h"
#include "engine/core/CloneMap.h"
#include "gameplay/GameplayModifiers.h"
#include "modes/challenge/BaseChallenge.h"
#include "modes/challenge/ChallengeAchievement.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeResultActions.h"

void ChallengeBrokenGameResult::Show(std::shared_ptr<BaseChallenge> playing,
                                     std::shared_ptr<ChallengeAchievement> playingAchievement,
                                     const std::shared_ptr<ChallengeBrokenEvent>& context) {
  challenge = std::move(playing);
  achievement = std::move(playingAchievement);
  if (engine::Text* content = txtContent.get()) {
    // All three tests are needed before the record is dereferenced. If one part is missing,
    // LiveUpdate is not called and the label is cleared instead of keeping older text.
    const bool known = achievement && context && context->MatchRecorder();
    content->text = known ? achievement->LiveUpdate(*context->MatchRecorder()) : std::string();
  }
  if (engine::GameObject* offer = btnUnlockWithAds.get())
    offer->SetActive(ChallengeResultActions::OffersGetOver(challenge.get()));
  gameObject()->SetActive(true);
  GameplayModifiers::ClearAll();
}

void ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked() {
  // Made on the first click and kept, so later clicks pass the same callback.
  if (!adFailure_) adFailure_ = ChallengeResultActions::MakeAdFailure();
  ChallengeResultActions::GetOverByAd(challenge, achievement, challengeController, adFailure_);
}

void ChallengeBrokenGameResult::OnClickBtnReplay() { ChallengeResultActions::Replay(*this); }

void ChallengeBrokenGameResult::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtContent);
  map.Remap(btnUnlockWithAds);
  map.Remap(challengeController);
}
