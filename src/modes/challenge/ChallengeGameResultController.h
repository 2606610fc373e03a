#pragma once
// ChallengeGameResultController: the controller of the challenge result
// scene "ChallengeGameResult". It changes two steps of the result scene:
// the results step opens the broken panel for a CHALLENGE_BROKEN game and
// the win-or-lose panel for any other result, handing either the playing
// pair and the context the challenge controller left in DataTransaction,
// and pushes no activity (the game scene's handlers judged the game
// already); the held load of the replay is the challenge game scene of
// the challenged mode (LevelController::GetSceneGameChallengeName), whose
// name is not kept, so the screen turns portrait when it activates.
// Everything else (replay, boost offer, home) is the result scene's own.
#include "engine/core/Ref.h"
#include "hud/GameResultSceneController.h"
#include "modes/challenge/ChallengeBrokenGameResult.h"
#include "modes/challenge/ChallengeGameResult.h"

class ChallengeGameResultController : public GameResultSceneController {
  ENGINE_COMPONENT(ChallengeGameResultController)

 public:
  engine::Ref<ChallengeBrokenGameResult> challengeBrokenGameResult;
  engine::Ref<ChallengeGameResult> challengeGameResult;

  void ShowGameResult() override;
  void StartLoadNextLevel() override;

  void RemapReferences(const engine::CloneMap& map) override;
};
