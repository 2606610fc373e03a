#pragma once
// GameRecordActivity: the activity of a lost game, carrying its record. It
// is one-shot: with no handler for it on the next pass it is dropped, so a
// lost game never reaches achievements of a later scene.
#include "achievements/RecordActivity.h"

class GameRecordActivity : public RecordActivity {
 public:
  explicit GameRecordActivity(std::shared_ptr<const GameResultRecord> record) : RecordActivity(std::move(record)) {}
  bool IsOneShot() const override { return true; }
};
