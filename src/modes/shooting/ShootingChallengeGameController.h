#pragma once
// ShootingChallengeGameController: the shooting game controller playing a
// challenge song under the challenge game protocol (ChallengeGameProtocol):
// the gun, the touch handling and the shooting passes of
// ShottingGameController, with progress pushes while the song runs, the
// broken and finished activities answered with "ChallengeGameResult", the
// road map "Challenge" on the way home and "GameChallengeShooting"
// preloaded for a replay. The shooting start writes FreePlayShottingGame
// into the play state, so this one writes Challenge back before it
// registers; a broken challenge writes the debug line first.
#include <string_view>

#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/SceneController.h"
#include "modes/challenge/ChallengeGameProtocol.h"
#include "modes/shooting/ShottingGameController.h"

struct ShootingChallengeGameTraits {
  static constexpr std::string_view kReplayScene = SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME;
  static constexpr bool kLogsBroken = true;
  static constexpr bool kWritesChallengeMode = true;
};

class ShootingChallengeGameController
    : public ChallengeGameProtocol<ShottingGameController, ShootingChallengeGameTraits> {
  ENGINE_COMPONENT(ShootingChallengeGameController)
  ACTIVITY_HANDLER(ShootingChallengeGameController, SongFinishedActivity, ChallengeBrokenActivity)
};
