#pragma once
// GameResultActivity: the game event of a finished or lost game: the game's
// record, shared with the activity that built it (not a copy). It always
// has one, so the filters never read through a missing record.
#include <memory>
#include <stdexcept>
#include <utility>

#include "achievements/GameResultRecord.h"
#include "achievements/IGameEvent.h"

class GameResultActivity : public IGameEvent {
 public:
  // Raises std::invalid_argument without a record.
  explicit GameResultActivity(std::shared_ptr<const GameResultRecord> record) : record_(std::move(record)) {
    if (!record_) throw std::invalid_argument("GameResultActivity needs a game record");
  }
  const GameResultRecord& MatchRecorder() const { return *record_; }
  const std::shared_ptr<const GameResultRecord>& SharedRecord() const { return record_; }

 private:
  std::shared_ptr<const GameResultRecord> record_;
};
