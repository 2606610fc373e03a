#pragma once
// SongFinishedActivity: the activity of a finished song, carrying its record.
#include "achievements/RecordActivity.h"

class SongFinishedActivity : public RecordActivity {
 public:
  explicit SongFinishedActivity(std::shared_ptr<const GameResultRecord> record) : RecordActivity(std::move(record)) {}
};
