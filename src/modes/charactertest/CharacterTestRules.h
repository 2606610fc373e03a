#pragma once
// CharacterTestRules: the end-of-game rules both character-test controllers
// share.
// - CoinBonus: 0 unless the song is won; then the current song's own bonus
//   for the play state's difficulty, and GameConstants::NCOINBESCT for a
//   song that sets none (-1).
// - LeaveFor (the controllers' GoToHomeCor): 1 s of game time, the play
//   state's event id cleared, then, through the interstitial flow, the
//   engine's direct load of `scene` (SceneController::ChangeScene).
#include <string>

#include "achievements/ChallengeResult.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class GameController;

namespace CharacterTestRules {

constexpr float kLeaveDelaySeconds = 1;

int CoinBonus(ChallengeResult result);
engine::Routine LeaveFor(engine::Ref<GameController> game, std::string scene);

}  // namespace CharacterTestRules
