// The shooting controller's sight tests and its passes, on notes placed by
// hand around a recording gun's sight: what one frame with the finger down
// (or lifted) asks of the core and of the gun.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShootingFixture.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "modes/shooting/GunController.h"

using shooting_test::ShootingFixture;

// Asks the two tests directly, without running a pass. Notes of earlier cases stay in place and do
// not matter, as each call judges the one note it is given.
TEST(ShootingSight, StrictAndLenientTestsAtTheDefaultSpeed) {
  engine::testing::HeadlessEngine app;
  ShootingFixture f(app);
  ASSERT_FLOAT_EQ(f.game->SightMargin(), 0.3f);
  struct Case {
    float dx, dy;
    bool strict, lenient;
  };
  // Sideways the lenient bound is 0.79 + 0.3 = 1.09, so 1.08 passes and 1.10 fails. Above the
  // sight it is the tighter one: at 0.75 the strict test passes and the lenient one fails. Below,
  // the note's length counts: a body of 1.6 still covers the sight at -1.55 but not at -1.65.
  const Case cases[] = {
      {0.79f, 0, true, true},  // the bound, included
      {-0.79f, 0, true, true}, {1.08f, 0, false, true}, {1.10f, 0, false, false},
      {0, 0.75f, true, false}, {0, 0.85f, false, false}, {0, 0.25f, true, true},
      {0, -1.55f, true, true},  // the body still over the sight
      {0, -1.65f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    BoxBase* note = f.Note("N", c.dx, c.dy);
    EXPECT_EQ(f.game->IsInSight(*note), c.strict);
    EXPECT_EQ(f.game->IsInSightWithMargin(*note), c.lenient);
  }
}

TEST(ShootingSight, TheMarginFollowsTheSpeedWithinZeroAndOneAndALongBodyCountsInFull) {
  engine::testing::HeadlessEngine app;
  ShootingFixture f(app);
  // A speed this high reaches the upper limit of the margin. The bound is then 0.79 + 1 = 1.79,
  // which takes in a note at 1.7.
  f.game->boxSpeed = 25;
  EXPECT_FLOAT_EQ(f.game->SightMargin(), 1);
  BoxBase* wide = f.Note("W", 1.7f, 0);
  EXPECT_TRUE(f.game->IsInSightWithMargin(*wide)) << "0.79 + 1";
  // At rest the margin is gone and the bare bound of 0.79 leaves out a note at 0.8.
  f.game->boxSpeed = 0;
  EXPECT_FLOAT_EQ(f.game->SightMargin(), 0);
  EXPECT_FALSE(f.game->IsInSightWithMargin(*f.Note("E", 0.8f, 0)));

  f.game->boxSpeed = 6.25f;
  // A body of length 4 reaches the sight from 3.99 below and falls short from 4.05, so the drawn
  // length decides and not a fixed reach.
  EXPECT_TRUE(f.game->IsInSight(*f.Note("L", 0, -3.99f, 4)));
  EXPECT_FALSE(f.game->IsInSight(*f.Note("M", 0, -4.05f, 4)));
  // Clears the static reference while the gun object still exists. The note stands right on the
  // sight and would pass otherwise, so the sight must be found through this reference.
  GunController::ins = engine::Ref<GunController>();
  EXPECT_FALSE(f.game->IsInSight(*f.Note("N", 0, 0))) << "no gun, no sight";
}

TEST(ShootingPass, OneFrameWithTheFingerDown) {
  struct Case {
    const char* name;
    std::function<void(ShootingFixture&)> place;
    // Compared as a whole, so the order counts: calls from the strict phase come before those from
    // the lenient one.
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases{
      {"an untouched short note in strict sight is hit once, with one shot",
       [](ShootingFixture& f) { f.Note("A", 0.2f, 0.3f); }, {"try A", "shot"}},
      {"a touched short note outside both tests is ended",
       [](ShootingFixture& f) { f.Note("A", 2, 0)->isTouched = true; }, {"end A"}},
      {"a touched short note in strict sight is left to the lenient test, which ends it outside",
       [](ShootingFixture& f) { f.Note("A", 0, 0.75f)->isTouched = true; }, {"end A"}},
      {"a touched short note inside both tests is left alone",
       [](ShootingFixture& f) { f.Note("A", 0, 0.2f)->isTouched = true; }, {}},
      {"a short note only the lenient test covers is hit in the second phase",
       [](ShootingFixture& f) { f.Note("A", 1, 0); }, {"try A", "shot"}},
      {"a held long note leaving both tests ends the burst, even with another held in sight",
       [](ShootingFixture& f) {
         // At 2 this note lies beyond the lenient bound of 1.09. The burst stops although B is
         // held, because holding a note does not keep it alive; a long note newly touched does, as
         // the next case shows.
         f.HeldNote("A", 2, -1);
         f.HeldNote("B", 0, -1);
       },
       {"hold B", "end A", "stop"}},
      {"a long note newly touched in the same pass keeps the burst running",
       [](ShootingFixture& f) {
         // Same place as before, but B now starts a burst in the strict phase. Ending A afterwards
         // must not cut it off, so no "stop" follows.
         f.HeldNote("A", 2, -1);
         f.Note("B", 0, 0.2f, 4);
       },
       {"try B", "loop", "end A"}},
      {"one burst for two long notes newly touched, one by each test",
       [](ShootingFixture& f) {
         // A is taken by the strict test and starts the loop. B, at 1, is within the lenient bound
         // alone and joins later in the pass without a second "loop".
         f.Note("A", 0, 0.2f, 4);
         f.Note("B", 1, 0, 4);
       },
       {"try A", "loop", "try B"}},
      {"a held long note only the lenient test covers goes on",
       [](ShootingFixture& f) { f.HeldNote("A", 1, -1); }, {"hold A"}},
      {"opponent notes and notes not shown are never touched, held or ended",
       [](ShootingFixture& f) {
         f.Note("A", 0, 0)->isOpponent = true;
         f.Note("B", 0, 0)->isShowNote = false;
         // C lies outside both tests and D inside, so an ending and a hold are both ruled out for
         // excluded notes.
         BoxBase* held = f.HeldNote("C", 2, -1);
         held->isOpponent = true;
         f.HeldNote("D", 0, -1)->isShowNote = false;
       },
       {}},
      {"a special note from a long pool of the special table is a short one",
       [](ShootingFixture& f) {
         // The length of 4 does not make it long here: it gets a single shot. T carries the flags
         // of a held note and is still ended without a "stop".
         f.Note("S", 0, 0, 4, "alt");
         BoxBase* held = f.Note("T", 3, 0, 4, "alt");
         held->isTouched = held->canTouchLong = true;
       },
       {"try S", "shot", "end T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so that notes and recorded calls do not carry over.
    engine::testing::HeadlessEngine app;
    ShootingFixture f(app);
    c.place(f);
    f.PressFrame();
    EXPECT_EQ(f.game->calls, c.calls);
  }
}

TEST(ShootingPass, LiftingTheFingerEndsEveryHeldLongNote) {
  struct Case {
    int held;
    std::vector<std::string> calls;
  };
  // The two held notes give a "stop" each, not one for the whole release. With none held the short
  // and the opponent note are still there, so the empty list shows that both are passed over.
  for (const Case& c : {Case{2, {"end A", "stop", "end B", "stop"}}, Case{0, {}}}) {
    SCOPED_TRACE(c.held);
    engine::testing::HeadlessEngine app;
    ShootingFixture f(app);
    if (c.held > 0) f.HeldNote("A", 0, -1);
    if (c.held > 1) f.HeldNote("B", 0.3f, -1);
    f.Note("S", 0, 0)->isTouched = true;  // short notes are not visited
    f.HeldNote("O", 0, -1)->isOpponent = true;
    f.PressFrame();
    // Drops the "hold" entries of the press, leaving what the release alone asks for.
    f.game->calls.clear();
    f.LiftFrame();
    EXPECT_EQ(f.game->calls, c.calls);
  }
}

TEST(ShootingPass, OnlyTheFirstTouchShootsAndOffMobileTheMouseButtonDoes) {
  {
    engine::testing::HeadlessEngine app;
    ShootingFixture f(app);
    // Held from the first press on, so that the release has a long note to end.
    f.HeldNote("A", 0, -1);
    app.TouchBegin(0, {100, 300});
    app.RunFrame();
    f.game->calls.clear();
    // The first finger lifts as a second one comes down: the frame's touch 0
    // is the lifted one, so the release runs and nothing is shot.
    f.Note("B", 0, 0);
    // Both events are queued before the same frame runs. B stands on the sight, so a pass made for
    // the second finger would show as "try B".
    app.TouchEnd(0, {100, 300});
    app.TouchBegin(1, {400, 300});
    app.RunFrame();
    EXPECT_EQ(f.game->calls, (std::vector<std::string>{"end A", "stop"}));
  }
  {
    engine::testing::HeadlessEngine app;
    // With isMobile off, the left button takes the place of the finger for both the hold and the
    // release.
    ShootingFixture f(app, false);
    f.HeldNote("A", 0, -1);
    auto& input = app.world().Service<engine::InputSystem>();
    input.PushMouseButton(0, true, {270, 300}, 0);
    app.RunFrame();
    EXPECT_EQ(f.game->calls, (std::vector<std::string>{"hold A"}));
    f.game->calls.clear();
    input.PushMouseButton(0, false, {270, 300}, 0);
    app.RunFrame();
    EXPECT_EQ(f.game->calls, (std::vector<std::string>{"end A", "stop"}));
  }
  {
    engine::testing::HeadlessEngine app;
    ShootingFixture f(app);
    f.Note("A", 0, 0);
    f.HeldNote("B", 0, -1);
    // Destroyed at once, so the gun is gone before the next frame. A would otherwise be tried and
    // B held, then ended. The calls can still be read because the list belongs to the controller,
    // not to the gun.
    engine::DestroyImmediate(f.gun->gameObject());
    f.PressFrame();
    f.LiftFrame();
    EXPECT_TRUE(f.game->calls.empty()) << "no live gun, nothing happens";
  }
}
