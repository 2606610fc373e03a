// Note and segment counts per side of a loaded chart and the score ratios
// the two-player mode shows from them.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "chart/BoxBaseData.h"
#include "chart/ChartStats.h"
#include "chart/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace {

// `count` repeats the same note, so {true, 0, 4} stands for four player taps of length 0.
struct NoteSpec {
  bool player;
  float length;
  int count = 1;
};

class ChartStatsTest : public ::testing::Test {
 protected:
  // A chart whose working list holds the given notes, in order.
  engine::Ref<LevelData> Chart(std::initializer_list<NoteSpec> notes) {
    auto* chart = engine::GameObject::New("Chart")->AddComponent<LevelData>();
    for (const NoteSpec& spec : notes)
      for (int i = 0; i < spec.count; ++i) {
        auto note = std::make_shared<BoxBaseData>();
        note->mustHitSection = spec.player;
        note->length = spec.length;
        // The index serves as the start time, so the notes lie one second apart in rising order.
        note->start_time = float(chart->boxes.size());
        chart->boxes.push_back(note);
      }
    return engine::Ref<LevelData>(chart);
  }

  // A running game whose notes scroll at `speed`; 0: no game controller.
  void RunningGame(float speed) {
    // The two components are made on the first call and reused, so later calls only change the
    // speed or the link between them.
    if (!statics_) {
      engine::GameObject* object = engine::GameObject::New("Game statics");
      game_ = engine::Ref<GameController>(object->AddComponent<GameController>());
      statics_ = engine::Ref<GameStatic>(object->AddComponent<GameStatic>());
    }
    game_->boxSpeed = speed;
    // Speed 0 clears the link but leaves the controller alive, which is how a test gets the state
    // of no running game.
    statics_->gameController = speed > 0 ? game_ : engine::Ref<GameController>();
  }

  // Declared before the references, so it is destroyed after them.
  engine::testing::HeadlessEngine app_;
  engine::Ref<GameController> game_;
  engine::Ref<GameStatic> statics_;
};

// A side's ratio grows with the other side's share of the segments: the player gets 2 * 6 / 10 =
// 1.2 and the opponent the rest up to 2, which is 0.8.
TEST_F(ChartStatsTest, ShortNotesCountOneSegmentEachAndSetTheRatios) {
  ChartStats stats(Chart({{true, 0, 4}, {false, 0, 6}}));
  EXPECT_EQ(stats.playerNotes, 4);
  EXPECT_EQ(stats.playerSegments, 4);
  EXPECT_EQ(stats.opponentNotes, 6);
  EXPECT_EQ(stats.opponentSegments, 6);
  EXPECT_EQ(stats.totalNotes, 10);
  EXPECT_EQ(stats.totalSegments, 10);
  EXPECT_FLOAT_EQ(stats.playerScoreRatio, 1.2f);
  EXPECT_FLOAT_EQ(stats.opponentScoreRatio, 0.8f);
  EXPECT_TRUE(stats.levelData);
}

// The drawn size is length times speed. Below 2.8 the note is one segment, from there on it is
// ceil(size / 1.6). A size of 2.7 therefore counts 1, although the division alone would round up
// to 2, and 5.6 * 0.5 = 2.8 gives ceil(1.75) = 2.
TEST_F(ChartStatsTest, LongNotesWeighByTheirDrawnLength) {
  struct Case {
    const char* name;
    float speed;  // 0: no running game, the tunable base speed
    float length;
    int segments;
  } cases[] = {
      {"1 s at 6.25: ceil(6.25 / 1.6)", 0, 1.0f, 4},
      {"size 2.7 is a short box", 0, 2.7f / 6.25f, 1},
      {"0.3 s is short at the base speed", 0, 0.3f, 1},
      {"size exactly 2.8 is long", 5.6f, 0.5f, 2},
      {"the running game's speed", 12.5f, 1.0f, 8},
      {"a slow game shortens the box", 2.0f, 1.0f, 1},
      {"a negative length is a short box", 0, -3.0f, 1},
  };
  for (const Case& c : cases) {
    // The speed has to be set before the stats are built, because the counts are read straight
    // after construction.
    RunningGame(c.speed);
    ChartStats stats(Chart({{false, c.length}}));
    EXPECT_EQ(stats.opponentSegments, c.segments) << c.name;
    EXPECT_EQ(stats.totalSegments, c.segments) << c.name;
    EXPECT_EQ(stats.opponentNotes, 1) << c.name;
  }
}

// Only the player's ratio is rounded and the opponent's is what remains of 2. With 15 segments
// against 1 the player gets 2 / 16 = 0.125, rounded to 0.13, and the opponent 1.87, where rounding
// 1.875 by itself would give 1.88.
TEST_F(ChartStatsTest, RatiosRoundToHundredthsHalvesAwayFromZero) {
  struct Case {
    std::initializer_list<NoteSpec> notes;
    float player;
    float opponent;
  } cases[] = {
      {{{true, 0, 5}, {false, 0, 5}}, 1.0f, 1.0f},
      {{{true, 0, 2}, {false, 0, 1}}, 0.67f, 1.33f},
      {{{true, 0, 15}, {false, 0, 1}}, 0.13f, 1.87f},  // 0.125 rounds up, not to even
      {{{true, 0, 1}}, 0.0f, 2.0f},
      {{{false, 1.0f}, {true, 0}}, 1.6f, 0.4f},  // a 4-segment hold against a tap
  };
  for (const Case& c : cases) {
    ChartStats stats(Chart(c.notes));
    EXPECT_FLOAT_EQ(stats.playerScoreRatio, c.player) << stats.opponentSegments << "/" << stats.totalSegments;
    EXPECT_FLOAT_EQ(stats.opponentScoreRatio, c.opponent) << stats.opponentSegments << "/" << stats.totalSegments;
  }
}

TEST_F(ChartStatsTest, EverySkippedOrPlayedEntryCounts) {
  auto chart = Chart({{true, 0, 3}});
  chart->boxes[0]->isSkip = true;
  chart->boxes[1]->isGenerate = true;
  ChartStats stats(chart);
  EXPECT_EQ(stats.playerNotes, 3);
  EXPECT_EQ(stats.playerSegments, 3);
}

// With no segments the ratio is 0 / 0. The checks use isnan because a NaN is not equal even to
// itself.
TEST_F(ChartStatsTest, AnEmptyChartGivesCountsOfZeroAndRatiosThatAreNotANumber) {
  ChartStats stats(Chart({}));
  EXPECT_EQ(stats.totalNotes, 0);
  EXPECT_EQ(stats.totalSegments, 0);
  EXPECT_TRUE(std::isnan(stats.playerScoreRatio));
  EXPECT_TRUE(std::isnan(stats.opponentScoreRatio));
}

// 3e38 s at 6.25 is about 1.9e39, more than a float can hold. The cap must hold for the sums as
// well, since two capped holds and a tap would pass the int32 limit.
TEST_F(ChartStatsTest, AHugeHoldCapsItsSegmentsInsteadOfOverflowing) {
  ChartStats stats(Chart({{true, 3e38f}, {true, 3e38f}, {false, 0}}));
  EXPECT_EQ(stats.playerSegments, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(stats.totalSegments, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(stats.playerNotes, 2);
  EXPECT_FLOAT_EQ(stats.opponentScoreRatio, 2.0f);
}

}  // namespace
