#pragma once
// ChallengeBrokenGameResult: the panel of the challenge result scene for a
// game stopped because the challenge broke. Show lists the playing
// achievement's conditions against the record at the break, shows the
// get-over-by-ad offer of ChallengeResultActions, and switches every
// gameplay modifier off so that none carries over into the replay (which
// therefore always passes the boost offer with health among the
// candidates). It shows no verdict and no coins and leaves
// DataTransaction::gameResult at CHALLENGE_BROKEN.
//
// Decision: without a playing pair or a broken-challenge event the text is
// empty and the offer hidden.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class BaseChallenge;
class ChallengeAchievement;
class ChallengeBrokenEvent;
class ChallengeController;

class ChallengeBrokenGameResult : public engine::Component {
  ENGINE_COMPONENT(ChallengeBrokenGameResult)

 public:
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::GameObject> btnUnlockWithAds;
  engine::Ref<ChallengeController> challengeController;
  std::shared_ptr<BaseChallenge> challenge;
  std::shared_ptr<ChallengeAchievement> achievement;

  void Show(std::shared_ptr<BaseChallenge> playing, std::shared_ptr<ChallengeAchievement> playingAchievement,
            const std::shared_ptr<ChallengeBrokenEvent>& context);
  void OnUnlockByAdsButtonClicked();
  void OnClickBtnReplay();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::function<void()> adFailure_;
};
