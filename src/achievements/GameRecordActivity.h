#pragma once
// GameRecordActivity: the activity of a lost game, carrying its record.
#include "achievements/RecordActivity.h"

class GameRecordActivity : public RecordActivity {
 public:
  explicit GameRecordActivity(GameResultRecord record) : RecordActivity(std::move(record)) {}
  explicit GameRecordActivity(std::shared_ptr<const GameResultRecord> record) : RecordActivity(std::move(record)) {}
};
