#pragma once
// ChallengeBrokenActivity: a challenge broke during play. Its event is a new
// ChallengeBrokenEvent on the same record and challenge at every call.
#include <memory>
#include <utility>

#include "achievements/ChallengeBrokenEvent.h"
#include "achievements/GameActivityBase.h"

class ChallengeBrokenActivity : public GameActivityBase {
 public:
  ChallengeBrokenActivity(std::shared_ptr<IChallenge> challenge, std::shared_ptr<const GameResultRecord> record)
      : challenge_(std::move(challenge)), record_(std::move(record)) {}

  const std::shared_ptr<IChallenge>& Challenge() const { return challenge_; }
  const std::shared_ptr<const GameResultRecord>& MatchRecorder() const { return record_; }
  std::shared_ptr<IGameEvent> ToGameEvent() const override {
    return std::make_shared<ChallengeBrokenEvent>(record_, challenge_);
  }

 private:
  std::shared_ptr<IChallenge> challenge_;
  std::shared_ptr<const GameResultRecord> record_;
};
