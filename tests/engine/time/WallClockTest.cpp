// Calendar arithmetic, the invariant minute format, and the fake clock.
#include <gtest/gtest.h>

#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"

using namespace engine;

// The format is strict: two-digit month and day, a 24-hour clock and nothing after the minutes. 30
// February, month 13 and hour 24 are refused although their shape is right.
TEST(WallClock, InvariantMinuteFormatRoundTripsAndRejectsOtherText) {
  DateTime t{2026, 3, 7, 9, 5, 0};
  EXPECT_EQ(FormatInvariantMinute(t), "03/07/2026 09:05");
  auto parsed = ParseInvariantMinute("03/07/2026 09:05");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToUnixSeconds(), DateTime::FromUnixSeconds(t.ToUnixSeconds()).ToUnixSeconds());
  for (const char* bad : {"", "3/7/2026 9:05", "02/30/2026 10:00", "13/01/2026 10:00", "03/07/2026 24:00",
                          "03-07-2026 09:05", "03/07/2026 09:05 ", "ab/cd/efgh ij:kl"})
    EXPECT_FALSE(ParseInvariantMinute(bad)) << bad;
}

TEST(WallClock, UnixSecondsAndWeekdays) {
  // Weekdays count from Sunday as 0, so Thursday, 1 January 1970, is 4. The -1 case checks that
  // times before 1970 round down to the previous day.
  struct Case {
    DateTime t;
    int64_t unix;
    int weekday;
  };
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0, 4},
      {{2000, 2, 29, 12, 0, 0}, 951825600, 2},
      {{2026, 12, 30, 5, 28, 56}, 1798608536, 3},
      {{1969, 12, 31, 23, 59, 59}, -1, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.ToUnixSeconds(), c.unix);
    DateTime back = DateTime::FromUnixSeconds(c.unix);
    EXPECT_EQ(back.year, c.t.year);
    EXPECT_EQ(back.day, c.t.day);
    EXPECT_EQ(back.second, c.t.second);
    EXPECT_EQ(back.dayOfWeek, c.weekday);
  }
  EXPECT_EQ(DateTime({2026, 12, 31, 23, 0, 0}).AddDays(1).year, 2027);
}

TEST(WallClock, FakeClockFreezesAndAdvancesAndIsResetByANewWorld) {
  {
    engine::testing::HeadlessEngine app;
    // The second argument is the local offset in minutes: 23:30 plus 60 is 00:30 on 1 February.
    WallClock::Fake({2026, 1, 31, 23, 30, 0}, 60);
    EXPECT_EQ(FormatInvariantMinute(WallClock::UtcNow()), "01/31/2026 23:30");
    EXPECT_EQ(FormatInvariantMinute(WallClock::LocalNow()), "02/01/2026 00:30");
    // Advance takes seconds: 23:30:00 plus 90 is 23:31:30, and the format drops the 30.
    WallClock::Advance(90);
    EXPECT_EQ(FormatInvariantMinute(WallClock::UtcNow()), "01/31/2026 23:31");
  }
  engine::testing::HeadlessEngine next;
  EXPECT_FALSE(WallClock::isFaked());
}
