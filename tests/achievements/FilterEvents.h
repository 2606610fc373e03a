#pragma once
// The events the filter suites ask about, each over a record the test
// keeps writing to: a finished (won) game, a lost game, a song in progress.
#include <memory>

#include "achievements/GameRecordActivity.h"
#include "achievements/ResultRecordEvent.h"
#include "achievements/SongFinishedActivity.h"

namespace achievement_test {

using RecordPtr = std::shared_ptr<GameResultRecord>;

inline RecordPtr NewRecord() { return std::make_shared<GameResultRecord>(); }
inline std::shared_ptr<IGameEvent> FinishedEvent(const RecordPtr& record) {
  return SongFinishedActivity(record).ToGameEvent();
}
inline std::shared_ptr<IGameEvent> LostEvent(const RecordPtr& record) {
  return GameRecordActivity(record).ToGameEvent();
}
inline std::shared_ptr<IGameEvent> RunningEvent(const RecordPtr& record) {
  return std::make_shared<ResultRecordEvent>(record);
}

}  // namespace achievement_test
