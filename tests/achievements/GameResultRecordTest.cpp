// The game result record: its defaults, the lane list rule, the text form
// the controllers log, the two-player kind, and the controller's fill step
// on the one shared record object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/ActivityProbe.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/GameResultRecord.h"
#include "engine/time/WallClock.h"
#include "gameplay/EndingFixture.h"
#include "modes/two-player/TwoPlayerGameRecord.h"

namespace {

// IsWin starts out true, so whoever records a loss has to clear it. The date starts at kMinDate,
// in year 1, which the text form prints as 01/01/0001 00:00:00.
TEST(GameResultRecord, AFreshRecordHoldsTheDefaults) {
  const GameResultRecord record;
  EXPECT_EQ(record.PressedLaneCount(), 0);
  EXPECT_TRUE(record.IsWin());
  EXPECT_EQ(record.GetGameMode(), GameMode::FreePlay);
  EXPECT_EQ(record.Difficulty(), Difficulty::easy);
  EXPECT_TRUE(record.SongId().empty());
  EXPECT_TRUE(record.WeekId().empty());
  EXPECT_EQ(record.Date(), GameResultRecord::kMinDate);
  EXPECT_EQ(record.Date().year, 1);
}

TEST(GameResultRecord, APressedLaneIsListedOnceInOrderOfFirstTouch) {
  GameResultRecord record;
  // The second touch of lane 2 is dropped, not moved to the end: the list stays 2, 0 and the count
  // is 2.
  for (int lane : {2, 0, 2}) record.OnPressedLane(lane);
  EXPECT_EQ(record.PressedLanes(), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(record.PressedLaneCount(), 2);
  record.OnPressedLane(7);
  EXPECT_EQ(record.PressedLanes(), (std::vector<int32_t>{2, 0, 7})) << "no range check";
}

TEST(GameResultRecord, TextForm) {
  struct Case {
    const char* name;
    // Held through the base type, so the two-player row shows that ToString picks up the mode the
    // derived class reports.
    std::shared_ptr<GameResultRecord> record;
    std::function<void(GameResultRecord&)> fill;
    const char* text;
  };
  const Case cases[] = {
      {"fresh", std::make_shared<GameResultRecord>(), [](GameResultRecord&) {},
       "accuracy: 0, miss 0, rating 0, date 01/01/0001 00:00:00, difficulty easy, week 0, game mode FreePlay, "
       "clear week False, song id , pressed lane 0, try week False"},
      {"filled story game", std::make_shared<GameResultRecord>(),
       [](GameResultRecord& r) {
         r.SetAccuracy(97.53f);
         r.SetMissCount(2);
         // This value appears in the text under the label rating.
         r.SetTopPercent(5);
         // The text puts the month first: 2024, 3, 1 becomes 03/01/2024. The last 5 is the day of
         // the week, Friday when Sunday is 0, and is not printed.
         r.SetDate(engine::DateTime{2024, 3, 1, 18, 30, 0, 5});
         r.SetDifficulty(Difficulty::hard);
         r.SetWeek(1);
         r.SetGameMode(GameMode::StoryMode);
         r.SetIsClearWeek(true);
         r.SetSongId("song1");
         // The text gives the number of lanes, not their names: 0, 1 and 3 print as 3.
         for (int lane : {0, 1, 3}) r.OnPressedLane(lane);
       },
       "accuracy: 97.53, miss 2, rating 5, date 03/01/2024 18:30:00, difficulty hard, week 1, game mode StoryMode, "
       "clear week True, song id song1, pressed lane 3, try week False"},
      {"two-player record stored as free play", std::make_shared<TwoPlayerGameRecord>(),
       [](GameResultRecord& r) {
         // A two-player record reports TwoJiver whatever mode is stored in it, so the text below
         // does not say FreePlay.
         r.SetGameMode(GameMode::FreePlay);
         r.SetIsTryWeek(true);
       },
       "accuracy: 0, miss 0, rating 0, date 01/01/0001 00:00:00, difficulty easy, week 0, game mode TwoJiver, "
       "clear week False, song id , pressed lane 0, try week True"},
  };
  for (const Case& c : cases) {
    c.fill(*c.record);
    EXPECT_EQ(c.record->ToString(), c.text) << c.name;
  }
  TwoPlayerGameRecord twoPlayer;
  twoPlayer.SetGameMode(GameMode::FreePlay);
  EXPECT_EQ(twoPlayer.GetGameMode(), GameMode::TwoJiver);
}

TEST(GameResultRecord, TheFillStepWritesTheSharedRecordAndANewGameGetsANewOne) {
  gameplay_test::EndingGame g(GameMode::StoryMode, "song1", true);
  ASSERT_TRUE(g.Start());
  // The clock has to be faked before PostGameRecord, which stamps the date. The second argument is
  // an offset in minutes: 10:20:30 plus 90 minutes gives the 11:50:30 expected below.
  engine::WallClock::Fake(engine::DateTime{2026, 5, 4, 10, 20, 30, 1}, 90);
  std::shared_ptr<const GameResultRecord> taken;
  // The probe must listen before the record is posted. Keeping the shared pointer, not a copy of
  // the values, lets the test compare object identity and look at the record again after it is
  // replaced.
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>& activity) {
    if (auto* lost = dynamic_cast<GameRecordActivity*>(activity.get())) taken = lost->GetSharedRecord();
  });
  // The five counters get different values, so a fill step that mixes up two fields fails.
  g.game->missCount = 4;
  g.game->score = 321;
  g.game->coolCount = 1;
  g.game->goodCount = 2;
  g.game->perfectCount = 3;
  g.game->PostGameRecord();
  g.app.RunFrames(2);
  // The real clock comes back before the first ASSERT, which would leave the test early and carry
  // the fake time into later tests.
  engine::WallClock::Unfake();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken.get(), &g.game->GetResultRecord()) << "the activity holds the controller's own record";
  EXPECT_EQ(taken->GetGameMode(), GameMode::StoryMode);
  EXPECT_TRUE(taken->IsTryWeek());
  EXPECT_EQ(taken->MissCount(), 4);
  EXPECT_EQ(taken->Score(), 321);
  EXPECT_EQ(taken->CoolCount(), 1);
  EXPECT_EQ(taken->GoodCount(), 2);
  EXPECT_EQ(taken->PerfectCount(), 3);
  // Compared with the controller's own figures, so this checks the copying and not the formulas.
  EXPECT_EQ(taken->TopPercent(), g.game->GetTopPercent());
  EXPECT_FLOAT_EQ(taken->Accuracy(), g.game->GetAccuracy());
  EXPECT_FALSE(taken->IsWin()) << "a post-game record is a loss";
  EXPECT_EQ(taken->Date(), (engine::DateTime{2026, 5, 4, 11, 50, 30, 1})) << "local time, no offset of its own";

  // Starting a new game swaps the pointer and does not reset the object. Reusing the old record
  // would change the song and score under a listener that still holds it.
  auto next = g.game->CreateResultRecord("song2", 2, "w2", Difficulty::hard);
  g.game->SetResultRecord(next);
  EXPECT_NE(&g.game->GetResultRecord(), taken.get());
  EXPECT_EQ(g.game->GetResultRecord().SongId(), "song2");
  EXPECT_EQ(taken->SongId(), "song1") << "the old record stays whole for its holders";
  EXPECT_EQ(taken->Score(), 321);
}

}  // namespace
