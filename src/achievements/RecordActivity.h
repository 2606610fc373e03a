#pragma once
// RecordActivity: an activity that carries the record of one game; the
// kinds that do (a lost game, a finished song) derive from it.
#include <utility>

#include "achievements/GameActivityBase.h"
#include "achievements/GameResultRecord.h"

class RecordActivity : public GameActivityBase {
 public:
  const GameResultRecord& GetResultRecord() const { return record_; }

 protected:
  explicit RecordActivity(GameResultRecord record) : record_(std::move(record)) {}

 private:
  GameResultRecord record_;
};
