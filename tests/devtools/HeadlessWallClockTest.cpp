// The headless run's faked wall clock: what wall_clock.txt reads as, and
// the clock it fakes.
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/HeadlessWallClock.h"
#include "engine/testing/HeadlessEngine.h"

// Read reports two things apart: present tells that the file exists, and time holds a value only
// when its text parses. A malformed file therefore still counts as present, and only the empty
// folder at the start gives present as false.
TEST(HeadlessWallClock, ReadsTheInvariantMinuteFormOnly) {
  engine::testing::HeadlessEngine app;
  const auto folder = app.dataFolder();
  EXPECT_FALSE(HeadlessWallClock::Read(folder).present);

  struct Row {
    std::string text;
    bool parses;
  };
  // The form is month first, so 13 in the first place is refused. Blanks and a newline around the
  // text are accepted, but a date without its time is not.
  const Row rows[] = {{"03/07/2026 09:00\n", true}, {"  03/08/2026 23:59 ", true}, {"2026-03-07 09:00", false},
                      {"03/07/2026", false},        {"13/07/2026 09:00", false},   {std::string(300, '1'), false}};
  for (const Row& row : rows) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Read
    // opens the file, and each row replaces the one before.
    std::ofstream(folder / HeadlessWallClock::kFileName) << row.text;
    const HeadlessWallClock::Reading reading = HeadlessWallClock::Read(folder);
    EXPECT_TRUE(reading.present);
    EXPECT_EQ(reading.time.has_value(), row.parses) << row.text;
  }
}

TEST(HeadlessWallClock, FakesTheLocalTimeAndSaysSo) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / HeadlessWallClock::kFileName) << "03/07/2026 09:00\n";
  HeadlessWallClock::Apply(HeadlessWallClock::Read(app.dataFolder()));
  EXPECT_TRUE(engine::WallClock::isFaked());
  const engine::DateTime now = engine::WallClock::LocalNow();
  EXPECT_EQ(engine::FormatInvariantMinute(now), "03/07/2026 09:00");
  // The fake applies no zone offset: both clocks give the same minute.
  EXPECT_EQ(engine::WallClock::UtcNow(), now);
  EXPECT_TRUE(app.logs().Contains("wall clock: faked at 03/07/2026 09:00 (wall_clock.txt)"));
}
