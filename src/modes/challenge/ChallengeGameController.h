#pragma once
// ChallengeGameController: the ordinary (notes-down) game controller playing
// a challenge song under the challenge game protocol (ChallengeGameProtocol):
// progress pushes while the song runs, the broken and finished activities
// answered with the result scene "ChallengeGameResult", the road map on the
// way home, and "GameChallenge" preloaded for a replay.
#include <string_view>

#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/SceneController.h"
#include "gameplay/GameController.h"
#include "modes/challenge/ChallengeGameProtocol.h"

struct ChallengeGameTraits {
  static constexpr std::string_view kReplayScene = SceneController::SCENE_GAME_CHALLENGE;
  static constexpr bool kLogsBroken = false;
  static constexpr bool kWritesChallengeMode = false;
};

class ChallengeGameController : public ChallengeGameProtocol<GameController, ChallengeGameTraits> {
  ENGINE_COMPONENT(ChallengeGameController)
  ACTIVITY_HANDLER(ChallengeGameController, SongFinishedActivity, ChallengeBrokenActivity)
};
