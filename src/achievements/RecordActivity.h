#pragma once
// RecordActivity: an activity that carries the record of one game; the
// kinds that do (a lost game, a finished song) derive from it. The record is
// shared with whoever made it (the game controller keeps one record for the
// whole game), so a mode's own record kind reaches the handlers whole. Its
// game event is a new GameResultActivity on that same record.
#include <memory>
#include <utility>

#include "achievements/GameActivityBase.h"
#include "achievements/GameResultActivity.h"
#include "achievements/GameResultRecord.h"

class RecordActivity : public GameActivityBase {
 public:
  const GameResultRecord& GetResultRecord() const { return *record_; }
  const std::shared_ptr<const GameResultRecord>& GetSharedRecord() const { return record_; }
  std::shared_ptr<IGameEvent> ToGameEvent() const override { return std::make_shared<GameResultActivity>(record_); }

 protected:
  // An empty pointer carries an empty record.
  explicit RecordActivity(std::shared_ptr<const GameResultRecord> record)
      : record_(record ? std::move(record) : std::make_shared<const GameResultRecord>()) {}

 private:
  std::shared_ptr<const GameResultRecord> record_;
};
