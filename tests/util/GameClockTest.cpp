// The game clock with the wall clock frozen: stored debug offsets and a
// "now" that never includes them.
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "save/PlayerDataPrefs.h"
#include "util/GameClock.h"

using engine::DateTime;
using engine::WallClock;

namespace {

// Pins the wall clock in SetUp, then drives GameClock and reads back what it left in the
// preference store. SetDebugTime and ClearDebugTime are judged by the stored text, and Now is
// checked separately because a stored offset must not reach it. Comparing whole DateTime values
// for equality works only because the clock stands still between calls.
class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 2024-03-05 14:07:09 UTC seen from a zone 7 hours ahead.
    WallClock::Fake(DateTime{2024, 3, 5, 14, 7, 9}, 7 * 60);
  }
  // The fallback text tells a key that was never written from one that holds the empty text.
  static std::string Stored() { return engine::PreferenceStore::Default().GetString("debug-offset-time", "absent"); }

  engine::testing::HeadlessEngine app;
};

}  // namespace

TEST_F(GameClockTest, NowIsTheLocalWallClock) {
  const DateTime now = GameClock::Now();
  EXPECT_EQ(now, WallClock::LocalNow());
  // 14:07 UTC plus 7 hours is 21:07, so a clock that returned UTC would show 14 here.
  EXPECT_EQ(now.hour, 21);
}

TEST_F(GameClockTest, SetDebugTimeStoresTheDifferenceInTicks) {
  struct Case {
    int64_t offsetSeconds;
    const char* stored;
  };
  // There are 10,000,000 ticks in a second, so 86400 seconds become 864000000000. The sign is kept
  // for times in the past.
  const Case cases[] = {
      {86400, "864000000000"},
      {-3600, "-36000000000"},
      {0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    GameClock::SetDebugTime(GameClock::Now().AddSeconds(c.offsetSeconds));
    EXPECT_EQ(Stored(), c.stored);
  }
}

TEST_F(GameClockTest, ClearStoresTheEmptyTextNotZero) {
  GameClock::SetDebugTime(GameClock::Now().AddDays(1));
  GameClock::ClearDebugTime();
  EXPECT_TRUE(engine::PreferenceStore::Default().HasKey(PlayerDataPrefs::kDebugOffsetTimeKey));
  EXPECT_EQ(Stored(), "");
}

TEST_F(GameClockTest, NowIgnoresAStoredOffset) {
  const DateTime before = GameClock::Now();
  GameClock::SetDebugTime(before.AddDays(3));
  EXPECT_EQ(GameClock::Now(), before);
  GameClock::ClearDebugTime();
  EXPECT_EQ(GameClock::Now(), before);
}
