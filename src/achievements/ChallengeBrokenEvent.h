#pragma once
// ChallengeBrokenEvent: what broke a challenge during play: the record of
// the game at that moment and the challenge it broke, both kept as the
// objects themselves (owned by the game that made them). A challenge
// controller keeps it in the hand-over (DataTransaction) for its result
// scene.
#include <memory>
#include <utility>

#include "achievements/GameResultRecord.h"
#include "achievements/IGameEvent.h"

class IChallenge;

class ChallengeBrokenEvent : public IGameEvent {
 public:
  ChallengeBrokenEvent(std::shared_ptr<const GameResultRecord> matchRecorder, std::shared_ptr<IChallenge> challenge)
      : matchRecorder_(std::move(matchRecorder)), challenge_(std::move(challenge)) {}

  const std::shared_ptr<const GameResultRecord>& MatchRecorder() const { return matchRecorder_; }
  const std::shared_ptr<IChallenge>& Challenge() const { return challenge_; }

 private:
  std::shared_ptr<const GameResultRecord> matchRecorder_;
  std::shared_ptr<IChallenge> challenge_;
};
