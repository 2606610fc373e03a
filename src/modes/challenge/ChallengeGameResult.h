#pragma once
// ChallengeGameResult: the win-or-lose panel of the challenge result scene,
// on the result panel's template. Show makes the final verdict: a game the
// controller handed over as WIN counts only when the playing achievement
// also matches its finished song; the verdict is written back to
// DataTransaction::gameResult. It lists the achievement's conditions as
// they ended, shows the coins the game earned (coinBonus, credited by the
// controller; this panel adds none) and offers Home, Next after a win,
// Replay after a loss and the get-over-by-ad offer of ChallengeResultActions.
//
// None of the result panel's own start work, button layout or reveal runs
// here: the start step and UpdateButtons do nothing, and the reveal is a
// routine that ends one frame later without effect (and so runs again on
// every enable). OnClickBtnNext does nothing; the scene binds Next to the
// road map.
//
// Decision: without a playing pair (a scene opened without a challenge
// game) the missing achievement counts as not met: verdict LOSE, no
// conditions, no get-over offer.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "hud/KovraGameResult.h"

class BaseChallenge;
class ChallengeAchievement;
class ChallengeController;
class SongFinishedActivity;

class ChallengeGameResult : public KovraGameResult {
  ENGINE_COMPONENT(ChallengeGameResult)

 public:
  static constexpr std::string_view kWinTitle = "<color=#00FF00>WIN</color>";
  static constexpr std::string_view kLoseTitle = "<color=#FF0000>LOSE</color>";

  engine::Ref<engine::Text> txtGameResult;
  engine::Ref<ChallengeController> challengeController;
  std::shared_ptr<BaseChallenge> challenge;
  std::shared_ptr<ChallengeAchievement> achievement;

  void Show(std::shared_ptr<BaseChallenge> playing, std::shared_ptr<ChallengeAchievement> playingAchievement,
            const std::shared_ptr<SongFinishedActivity>& activity);

  // --- the result panel's virtual operations, in slot order ---------------------
  void Start() override {}
  void UpdateButtons() override {}
  void OnClickBtnNext() override {}
  void OnClickBtnReplay() override;
  void OnClickBtnUnlockAndNext() override;
  engine::Routine ShowResultCor() override;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::function<void()> adFailure_;
};
