// tests/scripts/song1-every-note.txt in process at each note speed the
// game offers (the slow and fast boosts, and none): a `music T` then `tap`
// is judged in the frame whose music time is T or the first after it. The
// script's times sit half a 60 Hz frame before a frame, so every hit reads
// +8.33 ms whatever the speed, and every judged hit is PERFECT.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "ScriptedGame.h"
#include "gameplay/GameplayModifiers.h"

namespace {

struct Speed {
  const char* name;
  bool slow;
  bool fast;
  int hits;
};

void PrintTo(const Speed& speed, std::ostream* out) { *out << speed.name; }

class ScriptedTiming : public ::testing::TestWithParam<Speed> {};

}  // namespace

TEST_P(ScriptedTiming, EveryNoteTappedAtItsMusicTimeIsPerfectWithinHalfAFrame) {
  hud_test::ScriptedGame run("song1-every-note.txt");
  GameplayModifiers::isSpeedDown = GetParam().slow;
  GameplayModifiers::isSpeedUp = GetParam().fast;
  std::vector<float> offsets;
  int judged = 0;
  float speedRate = 0;
  ASSERT_TRUE(run.Play([&] {
    const GameController& g = *run.game();
    speedRate = g.GetSpeedRate();
    const int now = g.perfectCount + g.goodCount + g.coolCount + g.badCount;
    // The chord's two hits come in one frame with one offset text.
    for (; judged < now; ++judged) {
      const std::string& text = g.ratingOffsetText;
      float ms = 0;
      std::from_chars(text.data(), text.data() + text.size(), ms);
      offsets.push_back(ms);
    }
  }));
  const GameController& g = *run.game();
  EXPECT_FLOAT_EQ(speedRate, GameplayModifiers::GetSpeedFactor());
  EXPECT_EQ(g.perfectCount, GetParam().hits);
  EXPECT_EQ(g.goodCount + g.coolCount + g.badCount + g.missCount, 0);
  ASSERT_EQ(offsets.size(), size_t(GetParam().hits));
  for (size_t i = 0; i < offsets.size(); ++i) {
    EXPECT_GE(offsets[i], -8.4f) << "hit " << i;
    EXPECT_LE(offsets[i], 8.4f) << "hit " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(NoteSpeeds, ScriptedTiming,
                         // At the slow speed the pooled box that held lane 3's 3.5 note comes
                         // back for the 7.0 chord's lane-2 note; lane 3's note of the chord
                         // still comes: every speed hits all twelve.
                         ::testing::Values(Speed{"Slow", true, false, 12}, Speed{"Normal", false, false, 12},
                                           Speed{"Fast", false, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });
