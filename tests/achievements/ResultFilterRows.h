#pragma once
// One row of a result-filter table: a filter as configured, the record of a
// game, and what the filter answers about it. Check() asks every question
// of the contract: Match through a finished game (and never through a
// running record, an action or nothing), IsBroke, the live and end lines,
// the description and the empty progress.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "achievements/ActionEvent.h"
#include "achievements/ActionGameEvent.h"
#include "achievements/GameResultActivity.h"
#include "achievements/GameResultRecord.h"
#include "achievements/ResultRecordEvent.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IResultRecordFilter.h"

namespace result_filter_test {

struct Row {
  const char* name;
  std::function<FilterPtr()> filter;
  std::function<void(GameResultRecord&)> game;
  bool match;
  bool broke;
  const char* live = nullptr;  // unchecked when null
  const char* end = nullptr;
  const char* description = nullptr;
  // The record's class, for the two-player rows.
  std::function<std::shared_ptr<GameResultRecord>()> record = [] { return std::make_shared<GameResultRecord>(); };
};

inline void ExpectEmptyProgress(BaseAchievementFilter& filter) {
  const AchievementProgress progress = filter.Progress();
  EXPECT_EQ(progress.Current(), 0);
  EXPECT_EQ(progress.Target(), 0);
}

inline void Check(const Row& row) {
  SCOPED_TRACE(row.name);
  const FilterPtr filter = row.filter();
  auto* result = dynamic_cast<IResultRecordFilter*>(filter.get());
  ASSERT_NE(result, nullptr);
  const auto record = row.record();
  row.game(*record);
  const auto finished = std::make_shared<GameResultActivity>(record);

  ExpectEmptyProgress(*filter);
  EXPECT_EQ(filter->Match(finished), row.match);
  EXPECT_EQ(result->IsBroke(*record), row.broke);
  const std::string end = result->EndUpdate(finished);
  EXPECT_EQ(end.rfind(std::string("<color=") + (row.match ? "#00FF00>" : "#FF0000>"), 0), 0u) << end;
  if (row.end) { EXPECT_EQ(end, row.end); }
  if (row.live) { EXPECT_EQ(result->LiveUpdate(*record), row.live); }
  if (row.description) { EXPECT_EQ(filter->Description(), row.description); }

  auto action = std::make_shared<ActionEvent>();
  action->eventId = "cheer";
  EXPECT_FALSE(filter->Match(std::make_shared<ResultRecordEvent>(record))) << "a running record";
  EXPECT_FALSE(filter->Match(std::make_shared<ActionGameEvent>(action)));
  EXPECT_FALSE(filter->Match(nullptr));
  ExpectEmptyProgress(*filter);
}

}  // namespace result_filter_test
