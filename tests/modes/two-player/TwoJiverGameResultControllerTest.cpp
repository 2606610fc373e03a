// The two-player result scene: the panel shows the hand-over's match once
// the loading overlay has closed, nothing reaches the activity hub, and home
// returns to the two-player song list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "achievements/ActivityProbe.h"
#include "TwoJiverResultFixture.h"
#include "achievements/GameActivityCenter.h"
#include "app/SceneLoading.h"

namespace {

using two_jiver_test::kFrame;
using two_jiver_test::TwoJiverResultFixture;

// Puts a match in the hand-over through the fixture, loads the result scene and steps simulated
// time on, checking what the panel shows and which scene is active. The hand-over has to be set or
// cleared before Load, because Load also runs the frame in which the panel appears.
TEST(TwoJiverGameResultController, ShowsTheMatchAfterTheOverlayClosedAndPushesNoActivity) {
  struct Case {
    const char* name;
    int firstScore;
    int secondScore;
  };
  for (const Case& c : {Case{"first wins", 5, 2}, Case{"second wins", 2, 5}, Case{"draw", 3, 3}}) {
    TwoJiverResultFixture f;
    f.Finish({.score = c.firstScore}, {.score = c.secondScore});
    int activities = 0;
    ActivityProbe::Listen([&activities](const std::shared_ptr<GameActivityBase>&) {
      ++activities;
    });
    SceneLoading::Instance()->StartLoading();  // the overlay of the scene change
    f.Load();
    ASSERT_NE(f.panel, nullptr) << c.name;
    EXPECT_TRUE(f.panel->gameObject()->activeInHierarchy()) << c.name;
    EXPECT_FALSE(SceneLoading::Instance()->isLoading()) << c.name;
    // Load has run one frame only, so the first card's tag is still empty; the 3 s that follow
    // outlast the timed reveal.
    EXPECT_EQ(f.panel->txtFirstPlayerTag->text, "") << c.name << ": the cards wait for their turn";
    f.app.RunFor(3);
    EXPECT_EQ(f.panel->txtFirstPlayerTag->text, "P1") << c.name;
    EXPECT_EQ(activities, 0) << c.name;
  }
}

TEST(TwoJiverGameResultController, HomeReturnsToTheTwoPlayerListAfterOneSecond) {
  TwoJiverResultFixture f;
  f.Finish({.score = 5}, {.score = 2});
  f.Load();
  f.app.RunFor(2);
  ASSERT_TRUE(f.Shown("Buttons/Home"));
  f.Press("Buttons/Home");
  // With 1/32 s frames this stops 0.9375 s after the press, and the four frames below end at
  // 1.0625 s, so the scene change must fall between the two.
  f.app.RunFor(1 - 2 * kFrame);
  EXPECT_EQ(f.Scene(), SceneController::SCENE_TWO_JIVER_GAME_RESULT);
  f.app.RunFor(4 * kFrame);
  EXPECT_EQ(f.Scene(), SceneController::SCENE_LEVEL_SELECT_TWO_JIVER);
  EXPECT_EQ(f.Sounds("gameOverEnd"), 1);
}

TEST(TwoJiverGameResultController, WithoutAMatchTheSceneLogsAnErrorAndStillOffersItsButtons) {
  TwoJiverResultFixture f;
  f.handOver->twoJiverGamePlay.reset();
  f.Load();
  ASSERT_NE(f.panel, nullptr);
  EXPECT_TRUE(f.app.logs().Contains(TwoJiverGameResult::kNoMatchError));
  // No time is run after Load, so without a match the buttons must be there at once instead of
  // after the reveal.
  EXPECT_TRUE(f.Shown("Buttons/Home"));
  EXPECT_TRUE(f.Shown("Buttons/Replay"));
  EXPECT_FALSE(f.Shown("Result"));
}

}  // namespace
