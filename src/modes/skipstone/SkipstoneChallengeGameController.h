#pragma once
// SkipstoneChallengeGameController: the Skipstone game controller playing a
// challenge song under the challenge game protocol (ChallengeGameProtocol):
// the ball, the road, the judging and the falls of SkipstoneGameController,
// with progress pushes after every landing, score change, missed note and
// fall, the broken and finished activities answered with
// "ChallengeGameResult", the road map "Challenge" on the way home and
// "GameChallengeSkipstone" preloaded for a replay. The Skipstone start
// writes SkipstoneFreePlay into the play state, so this one writes
// Challenge back before it registers; a broken challenge writes the debug
// line first and pauses the Skipstone way (the ball back on its platform).
#include <string_view>

#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/SceneController.h"
#include "modes/challenge/ChallengeGameProtocol.h"
#include "modes/skipstone/SkipstoneGameController.h"

namespace Skipstone {

struct SkipstoneChallengeGameTraits {
  static constexpr std::string_view kReplayScene = SceneController::SCENE_GAME_CHALLENGE_SKIPSTONE;
  static constexpr bool kLogsBroken = true;
  static constexpr bool kWritesChallengeMode = true;
};

class SkipstoneChallengeGameController
    : public ChallengeGameProtocol<SkipstoneGameController, SkipstoneChallengeGameTraits> {
  ENGINE_COMPONENT(SkipstoneChallengeGameController)
  ACTIVITY_HANDLER(SkipstoneChallengeGameController, SongFinishedActivity, ChallengeBrokenActivity)
};

}  // namespace Skipstone
