#pragma once
// ResultRecordEvent: the game event of a song in progress: the running
// record of the game, shared with the activity that built it, so a reader
// sees the values written up to the moment it reads.
#include <memory>
#include <stdexcept>
#include <utility>

#include "achievements/GameResultRecord.h"
#include "achievements/IGameEvent.h"

class ResultRecordEvent : public IGameEvent {
 public:
  // Raises std::invalid_argument without a record, as a finished game's
  // event does, so no filter ever reads through a missing one.
  explicit ResultRecordEvent(std::shared_ptr<const GameResultRecord> record) : record_(std::move(record)) {
    if (!record_) throw std::invalid_argument("ResultRecordEvent needs a game record");
  }

  const std::shared_ptr<const GameResultRecord>& Record() const { return record_; }

  // A new event around a new empty record on every call: what the challenge
  // texts show before the first hit.
  static std::shared_ptr<ResultRecordEvent> Empty() {
    return std::make_shared<ResultRecordEvent>(std::make_shared<const GameResultRecord>());
  }

 private:
  std::shared_ptr<const GameResultRecord> record_;
};
