#pragma once
// ChallengeBrokenEvent: what broke a challenge during play: the record of
// the game so far and the challenge it broke. A challenge controller keeps
// it in the hand-over (DataTransaction::onBrokeChallengeContext) for its
// result scene.
#include <string>

#include "achievements/GameResultRecord.h"

struct ChallengeBrokenEvent {
  GameResultRecord record;
  std::string challengeId;
};
