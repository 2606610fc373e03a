#pragma once
// DTUChallengeGameController: the note-up game controller playing a
// challenge song under the challenge game protocol (ChallengeGameProtocol).
// It differs from ChallengeGameController only in its base (the notes rise
// to a tap area at the top), its replay scene "GameChallengeDownToUp" and
// the debug line a broken challenge writes first; home still leads to the
// road map "Challenge", not to the note-up mode's mode select.
#include <string_view>

#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/SceneController.h"
#include "modes/challenge/ChallengeGameProtocol.h"
#include "modes/noteup/DTUGameController.h"

struct DTUChallengeGameTraits {
  static constexpr std::string_view kReplayScene = SceneController::SCENE_GAME_CHALLENGE_NOTE_UP;
  static constexpr bool kLogsBroken = true;
  static constexpr bool kWritesChallengeMode = false;
};

class DTUChallengeGameController : public ChallengeGameProtocol<DTUGameController, DTUChallengeGameTraits> {
  ENGINE_COMPONENT(DTUChallengeGameController)
  ACTIVITY_HANDLER(DTUChallengeGameController, SongFinishedActivity, ChallengeBrokenActivity)
};
