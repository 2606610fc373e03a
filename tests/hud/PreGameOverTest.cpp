/*
 * Plays the replay that comes before the game-over screen on a headless engine and checks its
 * timing, misses, sounds and note copies. Most tests write a reason and a target straight into the
 * controller and call its PreGameOver; the last two let the game core write the record and start
 * the replay. Durations are counted in frames of 1/60 s and sorted by time scale, so the speed of
 * the machine plays no part. Each test declares the engine before the fixture, so the engine
 * outlives it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PreGameOverFixture.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "util/RandomUtil.h"

namespace {

using hud_test::PreGameOverFixture;
using Reason = GameOverReason;

// Measure counts whole frames, so a step may come out a frame or two off: 3.4 s is 204 frames.
constexpr double kTolerance = 0.05;  // three frames

// None records no note; Destroyed records one and then destroys it, leaving a stale reference. The
// table expects the same result from both.
enum class Target { None, Shown, Destroyed };

struct ReplayCase {
  const char* name;
  Reason reason;
  Target target;
  bool longNote;
  // Both durations are real time. At half speed 3.8 s covers 1.9 s of game time.
  double slowSeconds;
  double normalSeconds;
  std::vector<int> misses;  // the character's misses; {-1} for one on a random lane
  int sounds;
};

// Sets the record as the gameplay core leaves it for `c`; lane 2 for notes,
// lane 3 for the wrong tap.
void Record(PreGameOverFixture& f, engine::testing::HeadlessEngine& app, const ReplayCase& c) {
  f.screen->gameOverReason = c.reason;
  // Set for every reason, so a note replay that wrongly read this lane would report misses on 3
  // instead of 2.
  f.screen->wrongTouchedLane = 3;
  if (c.target == Target::None) return;
  // y 1 is above the hit line at -3, which leaves a missed note some way to fall.
  BoxBase* note = f.Note(2, c.longNote, {0.8f, 1, 0});
  if (c.reason == Reason::MISS_NOTE) f.screen->missNoteTarget = engine::Ref<BoxBase>(note);
  if (c.reason == Reason::HURT_NOTE) f.screen->touchNoteTarget = engine::Ref<BoxBase>(note);
  if (c.target == Target::Destroyed) {
    engine::Destroy(note->gameObject());  // a stage change between the record and the replay
    // This frame runs before Replay starts measuring, so it does not count towards the slow or the
    // normal step.
    app.RunFrame();
  }
}

// The object of the first note copy directly under `parent`, or none.
BoxBase* CopyUnder(engine::Transform* parent, const BoxBase* except) {
  // Looks at direct children only. A search under the game controller therefore does not pick up
  // notes inside the boxes container, which is itself a child of the controller.
  for (engine::GameObject* child : PreGameOverFixture::OthersUnder(parent, except ? except->gameObject() : nullptr))
    if (auto* box = child->GetComponent<BoxBase>()) return box;
  return nullptr;
}

TEST(PreGameOverReplay, EachReasonPlaysItsReplayAtHalfSpeedThenNormalSpeedAndRedrawsTheBarOnlyAtTheEnd) {
  // A shown missed note takes 0.4 s longer than a hurt one, the real time of its 0.2 s fall at
  // half speed. An absent or destroyed note skips the slow step and the misses, but keeps one
  // sound and the normal second.
  const std::vector<ReplayCase> cases = {
      {"missed note", Reason::MISS_NOTE, Target::Shown, false, 3.8, 1, {2, 2}, 2},
      {"missed note absent", Reason::MISS_NOTE, Target::None, false, 0, 1, {}, 1},
      {"missed note destroyed", Reason::MISS_NOTE, Target::Destroyed, false, 0, 1, {}, 1},
      {"hurt short note", Reason::HURT_NOTE, Target::Shown, false, 3.4, 1, {2, 2}, 2},
      {"hurt long note", Reason::HURT_NOTE, Target::Shown, true, 3.4, 1, {2, 2}, 2},
      {"hurt note absent", Reason::HURT_NOTE, Target::None, false, 0, 1, {}, 1},
      {"hurt note destroyed", Reason::HURT_NOTE, Target::Destroyed, false, 0, 1, {}, 1},
      {"wrong tap on lane 3", Reason::WRONG_NOTE, Target::None, false, 3.4, 1, {3, 3}, 2},
      {"nothing recorded", Reason::NONE, Target::None, false, 2, 0.5, {-1}, 1},
      {"opponent damage", Reason::OP_DAMAGE, Target::None, false, 2, 0.5, {-1}, 1},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine and fixture for each row start the misses, redraws and sounds from zero.
    engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
    PreGameOverFixture f;
    app.RunFrame();
    Record(f, app, c);
    RandomUtil::Seed(11);
    // Draws the lane the replay is going to draw, then the second Seed rewinds the generator. This
    // works only while the replay's own draw is the first after that seed and uses the same 0 to 3
    // range.
    const int drawnLane = std::uniform_int_distribution<int>(0, 3)(RandomUtil::Generator());
    RandomUtil::Seed(11);

    const hud_test::ReplayTiming timing = f.Replay(app);
    // Measure gives up after 1200 frames, and its durations would mean nothing then.
    ASSERT_TRUE(timing.finished);
    EXPECT_NEAR(timing.slowSeconds, c.slowSeconds, kTolerance);
    EXPECT_NEAR(timing.normalSeconds, c.normalSeconds, kTolerance);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(timing.redrawsInSlowStep, 0) << "the bar keeps its last value during the slow step";
    // This is the bar's total since the fixture was built, so it also rules out a redraw before
    // the measuring began.
    EXPECT_EQ(timing.redrawsAtFinish, 1);
    EXPECT_EQ(f.player->misses, c.misses == std::vector<int>{-1} ? std::vector<int>{drawnLane} : c.misses);
    float volume = 0;
    // The volume is that of the last miss sound. Each row expects at least one, so the 0 above
    // does not survive a correct replay.
    EXPECT_EQ(f.MissSounds(app, &volume), c.sounds);
    EXPECT_FLOAT_EQ(volume, PreGameOverController::kMissSoundVolume);
    EXPECT_EQ(CopyUnder(f.game->transform(), nullptr), nullptr) << "the hurt and wrong-tap copies are gone";
    // The container holds the recorded note and, during the replay, the missed note's copy. A
    // count of 1 shows that the copy went and the note did not.
    EXPECT_EQ(f.game->boxsContainer->transform()->childCount(), c.target == Target::Shown ? 1 : 0)
        << "the missed note's copy is gone; the recorded note stays";
  }
}

TEST(PreGameOverReplay, AMissedFallingNoteIsCopiedRaisedAndMovedBelowTheHitLineThenBurstsAndGoes) {
  engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
  PreGameOverFixture f;
  app.RunFrame();
  BoxBase* note = f.Note(2, false, {0.8f, 1, 0});
  f.screen->gameOverReason = Reason::MISS_NOTE;
  f.screen->missNoteTarget = engine::Ref<BoxBase>(note);
  const engine::Vec3 scale = note->transform()->localScale();

  bool finished = false;
  f.screen->PreGameOver([&] { finished = true; });
  // Held as a Ref, not a raw pointer, because the checks below test it after the copy has been
  // destroyed.
  engine::Ref<BoxBase> copy(CopyUnder(f.game->boxsContainer->transform(), note));
  ASSERT_TRUE(copy) << "the copy shares the note's parent";
  EXPECT_TRUE(copy->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(copy->transform()->position().x, 0.8f);
  EXPECT_FLOAT_EQ(copy->transform()->position().y, 1);
  EXPECT_EQ(copy->icon->sortingOrder, note->icon->sortingOrder + PreGameOverController::kSortingRaise);
  EXPECT_TRUE(f.player->misses.empty()) << "the miss comes on arrival";

  // 0.45 s of real time is 0.225 s of game time, just past the fall and before the second miss.
  app.RunFor(0.45);  // 0.2 s of game time at half speed, and a little
  EXPECT_NEAR(copy->transform()->position().y, PreGameOverFixture::kHitLineY - PreGameOverController::kFallingNoteDrop,
              1e-4);
  EXPECT_EQ(f.player->misses, std::vector<int>{2});
  float widest = 0;
  // The copy can go during the frame, so it is tested again before its scale is read. The bound of
  // 300 frames is 5 s.
  for (int frame = 0; frame < 300 && copy; ++frame) {
    app.RunFrame();
    if (copy) widest = std::max(widest, copy->transform()->localScale().x / scale.x);
  }
  // The scale is sampled once a frame and can step past its peak, hence the wide tolerance.
  EXPECT_NEAR(widest, PreGameOverController::kBurstScale, 0.1) << "pulses to 1.3, then the burst to 3";
  EXPECT_FALSE(copy) << "destroyed after its burst";
  EXPECT_FALSE(finished) << "step B's second still runs";
  EXPECT_TRUE(note->gameObject()->activeSelf()) << "the recorded note itself is left alone";
}

TEST(PreGameOverReplay, AHurtShortNoteShowsItsHeadAgainAndALongOneKeepsItHidden) {
  for (const bool isLong : {false, true}) {
    SCOPED_TRACE(isLong ? "long" : "short");
    engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
    PreGameOverFixture f;
    app.RunFrame();
    BoxBase* note = f.Note(1, isLong, {-0.8f, -2.9f, 0});
    note->icon->set_enabled(false);  // the touch hid it
    f.screen->gameOverReason = Reason::HURT_NOTE;
    f.screen->touchNoteTarget = engine::Ref<BoxBase>(note);
    // The replay has to run to its end without a callback; the 6 s below go past its 4.4 s.
    f.screen->PreGameOver(nullptr);
    BoxBase* copy = CopyUnder(f.game->transform(), nullptr);
    ASSERT_TRUE(copy) << "the copy goes under the game controller";
    EXPECT_EQ(copy->icon->enabled(), !isLong);
    EXPECT_FLOAT_EQ(copy->transform()->position().y, -2.9f) << "in place, no move";
    EXPECT_EQ(copy->icon->sortingOrder, note->icon->sortingOrder + PreGameOverController::kSortingRaise);
    EXPECT_EQ(f.player->misses, std::vector<int>{1}) << "the miss comes at once";
    app.RunFor(6);
    EXPECT_EQ(f.player->misses, (std::vector<int>{1, 1}));
  }
}

// Lane 3 has touch-effect frames, lane 0 none.
TEST(PreGameOverReplay, AWrongTapShowsANewNoteAtItsLanesSpawnXOnTheHitLineWithTheTouchEffectsFirstFrameAsHead) {
  for (const int lane : {3, 0}) {
    SCOPED_TRACE(lane);
    engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
    PreGameOverFixture f;
    app.RunFrame();
    // Made only to compare head image and sorting order with. It sits in the boxes container, so
    // the search under the game controller does not return it.
    const BoxBase* plain = f.Note(lane, false, {0, 0, 0});
    f.screen->gameOverReason = Reason::WRONG_NOTE;
    f.screen->wrongTouchedLane = lane;
    f.screen->PreGameOver(nullptr);
    BoxBase* made = CopyUnder(f.game->transform(), nullptr);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->lane, lane);
    EXPECT_EQ(made->gameController.get(), f.game);
    EXPECT_FLOAT_EQ(made->transform()->position().x, StageContent::kLaneX[lane]);
    EXPECT_FLOAT_EQ(made->transform()->position().y, PreGameOverFixture::kHitLineY);
    // The fixture sizes the effect list to four but fills only entry 3, so lane 0 has an empty
    // reference there.
    EXPECT_EQ(made->icon->sprite, lane == 3 ? f.game->listTouchEffect[3]->spriteList.front() : plain->icon->sprite)
        << "a lane without touch-effect frames keeps the template's head";
    EXPECT_EQ(made->icon->sortingOrder, plain->icon->sortingOrder + PreGameOverController::kSortingRaise);
  }
}

TEST(PreGameOverReplay, ASecondCallReplacesTheCallbackThatTheRunningReplayCallsAtItsEnd) {
  engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
  PreGameOverFixture f;
  app.RunFrame();
  f.screen->gameOverReason = Reason::MISS_NOTE;
  f.screen->missNoteTarget = engine::Ref<BoxBase>(f.Note(2, false, {0.8f, 1, 0}));
  int first = 0, second = 0;
  f.screen->PreGameOver([&] { ++first; });
  // One second in, the first replay is still in its slow step of 3.8 s.
  app.RunFor(1);
  f.screen->PreGameOver([&] { ++second; });
  app.RunFor(4);
  EXPECT_EQ(first, 0);
  // At least one, not exactly one, since the count does not separate the first replay's end from a
  // call by a replay of the second request.
  EXPECT_GE(second, 1) << "the first replay ended 4.8 s after its start and read the new callback";
  // Long enough for a replay begun by the second call to end as well, and the replaced callback
  // must still not run.
  app.RunFor(6);
  EXPECT_EQ(first, 0);
}

// The core's PreGameOver, measured to the game-over screen.
hud_test::ReplayTiming LoseThroughTheCore(PreGameOverFixture& f, engine::testing::HeadlessEngine& app) {
  // Drops misses recorded by the play that led here, so that only the replay's own are compared.
  f.player->misses.clear();
  f.game->PreGameOver();
  // Ends at the game-over screen instead of the callback, so redrawsAtFinish is not filled in
  // here.
  return f.Measure(app, [&] { return f.GameOver()->activeSelf(); });
}

TEST(PreGameOverThroughTheGame, AFatalWrongTapReplaysAtHalfSpeedFor3point4SThenOneSecondBeforeTheGameOverScreen) {
  engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
  PreGameOverFixture f;
  app.RunFrame();
  f.game->SetGameState(GameController::GameState::PLAYING);
  f.game->MissPressButton(3, false);
  ASSERT_EQ(f.screen->gameOverReason, Reason::WRONG_NOTE);
  ASSERT_EQ(f.screen->wrongTouchedLane, 3);
  // The tap itself may already have played the miss sound, so the replay's two are counted as a
  // difference.
  const int soundsBefore = f.MissSounds(app);

  const hud_test::ReplayTiming timing = LoseThroughTheCore(f, app);
  ASSERT_TRUE(timing.finished) << "the game-over screen follows the callback";
  EXPECT_NEAR(timing.slowSeconds, 3.4, kTolerance);
  // The wait for the screen includes the game's delay, so one frame is added to the tolerance.
  EXPECT_NEAR(timing.normalSeconds, 1, kTolerance + 1.0 / 60) << "after the game's one-frame delay";
  EXPECT_EQ(timing.redrawsInSlowStep, 0);
  EXPECT_EQ(f.player->misses, (std::vector<int>{3, 3}));
  float volume = 0;
  EXPECT_EQ(f.MissSounds(app, &volume) - soundsBefore, 2);
  // Written as a number here, so a change of the controller's constant shows up.
  EXPECT_FLOAT_EQ(volume, 0.1f);
}

TEST(PreGameOverThroughTheGame, DeathByOpponentDamageAfterAnEarlierMissReplaysThatMiss) {
  engine::testing::HeadlessEngine app(PreGameOverFixture::kFrame);
  PreGameOverFixture f;
  app.RunFrame();
  f.game->SetGameState(GameController::GameState::PLAYING);
  // y -4 is already below the hit line at -3.
  BoxBase* missed = f.Note(1, false, {-0.8f, -4, 0});
  missed->TriggerMiss();
  ASSERT_EQ(f.screen->gameOverReason, Reason::MISS_NOTE);
  ASSERT_EQ(f.screen->missNoteTarget.get(), missed);
  // The opponent's damage records nothing, so the last record stands.
  const hud_test::ReplayTiming timing = LoseThroughTheCore(f, app);
  ASSERT_TRUE(timing.finished);
  // 3.8 s is the missed-note replay; the opponent-damage replay would give 2.
  EXPECT_NEAR(timing.slowSeconds, 3.8, kTolerance);
  EXPECT_EQ(f.player->misses, (std::vector<int>{1, 1}));
}

}  // namespace
