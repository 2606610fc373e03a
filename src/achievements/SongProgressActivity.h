#pragma once
// SongProgressActivity: the challenge game's report after each score change,
// judged hit, miss and wrong press. It carries the game's running record
// itself, so a report still pending when the game writes on shows the newest
// values when it is handled.
#include <memory>
#include <utility>

#include "achievements/GameActivityBase.h"
#include "achievements/ResultRecordEvent.h"

class SongProgressActivity : public GameActivityBase {
 public:
  explicit SongProgressActivity(std::shared_ptr<const GameResultRecord> matchRecorder)
      : matchRecorder_(matchRecorder ? std::move(matchRecorder) : std::make_shared<const GameResultRecord>()) {}
  // The report again, over `matchRecorder` (ActivityStore).
  void Refill(std::shared_ptr<const GameResultRecord> matchRecorder) {
    matchRecorder_ = matchRecorder ? std::move(matchRecorder) : std::make_shared<const GameResultRecord>();
  }

  const std::shared_ptr<const GameResultRecord>& MatchRecorder() const { return matchRecorder_; }
  std::shared_ptr<IGameEvent> ToGameEvent() const override {
    return std::make_shared<ResultRecordEvent>(matchRecorder_);
  }

 private:
  std::shared_ptr<const GameResultRecord> matchRecorder_;
};
