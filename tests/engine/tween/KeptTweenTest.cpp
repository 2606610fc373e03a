/*
 * Exercises tweens and sequences made with SetAutoKill(false), which stay active after reaching
 * their end. The tests let one finish, or interrupt it, then use Restart, Complete, ChangeEndValue
 * or Kill and check positions and callback counts. The rule behind most of the numbers is that a
 * new play takes its start value from where the target stands when that tween begins, not from the
 * earlier play. Movers a and b come from the TwoMovers base, and their moves run at constant
 * speed.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Sequence;
using engine::Transform;
using engine::Tween;

class KeptTweens : public ::testing::Test, protected tween_test::TwoMovers {
 protected:
  // Moves a target behind its tween's back, so a later play shows whether it reads the start value
  // afresh.
  void SetX(Transform* t, float x) { t->set_localPosition({x, 0, 0}); }

  // a: +2 relative over 0.5 s; b: to 4 from 0.5 s; a callback at the end.
  Sequence KeptSequence(int* completions, int* callbacks) {
    // The insert stretches the timeline to 1 s, so the callback appended after it fires there and
    // not at 0.5 s. Both counters are held by pointer and have to outlive every frame in which the
    // sequence runs.
    Sequence s = engine::NewSequence();
    s.Append(MoveX(a, 2, 0.5f).SetRelative())
        .Insert(0.5f, MoveX(b, 4, 0.5f))
        .AppendCallback([callbacks] { ++*callbacks; })
        .SetAutoKill(false)
        .OnComplete([completions] { ++*completions; });
    return s;
  }
};

TEST_F(KeptTweens, AKeptSequenceStaysAliveAtItsEndAndARestartPlaysItAgainFromWhereTheTargetsStand) {
  int completions = 0, callbacks = 0;
  Sequence s = KeptSequence(&completions, &callbacks);
  Wait(1.1);
  EXPECT_TRUE(s.IsActive()) << "kept at its end";
  EXPECT_TRUE(s.IsComplete());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FLOAT_EQ(ax(), 2);
  EXPECT_FLOAT_EQ(bx(), 4);
  Wait(0.5);
  EXPECT_EQ(completions, 1) << "staying at the end completes nothing again";

  SetX(b, -4);
  s.Restart();
  EXPECT_FLOAT_EQ(ax(), 2) << "a restart writes nothing by itself";
  EXPECT_FLOAT_EQ(bx(), -4);
  EXPECT_FALSE(s.IsComplete());
  // a is half way through its 0.5 s move from 2 to 4, which gives 3.
  Wait(0.25);
  EXPECT_NEAR(ax(), 3, 1e-2f) << "the relative move starts from where a stands now";
  EXPECT_FLOAT_EQ(bx(), -4) << "b's tween has not been reached yet";
  // 0.75 s into the new play b has done half of its own 0.5 s, and the middle of -4 and 4 is 0.
  Wait(0.5);
  EXPECT_NEAR(bx(), 0, 1e-2f) << "b runs from its new start, -4, to 4";
  Wait(0.35);
  EXPECT_FLOAT_EQ(ax(), 4);
  EXPECT_FLOAT_EQ(bx(), 4);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(callbacks, 2) << "a callback placed in it runs once per play";
  EXPECT_TRUE(s.IsActive());
}

TEST_F(KeptTweens, ARestartIsTimedFromItsFrameLikeANewTween) {
  int completions = 0, callbacks = 0;
  Sequence s = KeptSequence(&completions, &callbacks);
  Wait(1.1);
  s.Restart();
  bool freshDone = false;
  // Both tweens move a, which does no harm here because only the frame of completion is compared.
  MoveX(a, 0, 1).OnComplete([&] { freshDone = true; });  // made at the same moment, as long
  for (int frame = 0; frame < 70 && !freshDone; ++frame) {
    RunFrames(1);
    // The second completion and the fresh tween's first must turn true in the same frame; a
    // restart that lost or gained a frame would fail here.
    EXPECT_EQ(completions == 2, freshDone) << "frame " << frame;
  }
  EXPECT_TRUE(freshDone);
}

TEST_F(KeptTweens, ARestartMidPlayOrWhilePausedStartsOverFromTheCurrentValues) {
  int completions = 0, callbacks = 0;
  Sequence s = KeptSequence(&completions, &callbacks);
  Wait(0.25);
  ASSERT_NEAR(ax(), 1, 1e-2f);
  s.Pause();
  Wait(0.25);
  // Read back and not assumed to be 1, because the relative move will add its 2 to exactly this
  // value.
  const float stopped = ax();
  s.Restart();
  EXPECT_TRUE(s.IsPlaying()) << "a restart unpauses";
  Wait(1.1);
  EXPECT_NEAR(ax(), stopped + 2, 1e-4f);
  EXPECT_EQ(completions, 1) << "the interrupted play never completed";
  EXPECT_EQ(callbacks, 1);
}

TEST_F(KeptTweens, AKeptTweenStillGoesWhenKilledOrWhenItsTargetDies) {
  Tween single = MoveX(a, 1, 0.2f).SetAutoKill(false);
  Tween onB = MoveX(b, 1, 0.2f).SetAutoKill(false);
  Wait(0.3);
  ASSERT_TRUE(single.IsActive());
  ASSERT_TRUE(onB.IsActive());
  single.Kill();
  EXPECT_FALSE(single.IsActive());
  // Killing overrides the keeping, and a restart through the old handle must be a harmless no-op.
  single.Restart();
  EXPECT_FALSE(single.IsActive()) << "a killed tween is not brought back";
  engine::Destroy(b->gameObject());
  Wait(0.1);
  EXPECT_FALSE(onB.IsActive());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(KeptTweens, CompleteOnAKeptTweenLandsAtTheEndAndKeepsIt) {
  int completions = 0;
  Tween t = MoveX(a, 3, 1).SetAutoKill(false).OnComplete([&] { ++completions; });
  Wait(0.2);
  // Completing at 0.2 s jumps to 3 and fires OnComplete at once, yet the tween stays active for
  // the restart below.
  t.Complete();
  EXPECT_FLOAT_EQ(ax(), 3);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsActive());
  SetX(a, 0);
  t.Restart();
  Wait(1.1);
  EXPECT_FLOAT_EQ(ax(), 3);
  EXPECT_EQ(completions, 2);
}

TEST_F(KeptTweens, ChangeEndValueReaimsAKeptTweenFromWhereItsTargetStands) {
  Tween t = MoveX(a, 2, 1).SetAutoKill(false);
  Wait(1.1);
  ASSERT_FLOAT_EQ(ax(), 2);
  // By default a new end value also restarts the tween, from the target's present position.
  ASSERT_TRUE(t.ChangeEndValue(-2.0f));
  EXPECT_FLOAT_EQ(ax(), 2) << "re-aiming writes nothing by itself";
  Wait(0.5);
  EXPECT_NEAR(ax(), 0, 1e-2f) << "runs from 2, where a stood, to -2";
  ASSERT_TRUE(t.ChangeEndValue(4.0f)) << "re-aimed mid-play";
  Wait(0.5);
  EXPECT_NEAR(ax(), 2, 1e-2f) << "the new play starts from 0";
  Wait(0.6);
  EXPECT_FLOAT_EQ(ax(), 4);
  EXPECT_TRUE(t.IsActive());

  Tween relative = MoveX(b, 1, 1).SetRelative().SetAutoKill(false);
  Wait(1.1);
  // b stands at 1 after the first play, so an offset of 3 ends at 4.
  ASSERT_TRUE(relative.ChangeEndValue(3.0f));
  Wait(1.1);
  EXPECT_FLOAT_EQ(bx(), 4) << "a relative end is an offset from the new start";
}

TEST_F(KeptTweens, ChangeEndValueWithoutRestartBendsTheRunningPlay) {
  Tween t = MoveX(a, 2, 1).SetAutoKill(false);
  Wait(0.5);
  ASSERT_NEAR(ax(), 1, 1e-2f);
  // Passing false keeps the old start, 0, and the half second already played; only the end moves.
  // At 0.75 s the position is therefore 0.75 * 4 = 3.
  ASSERT_TRUE(t.ChangeEndValue(4.0f, false));
  Wait(0.25);
  EXPECT_NEAR(ax(), 3, 1e-2f) << "three quarters of the way from 0 to 4";
  Wait(0.35);
  EXPECT_FLOAT_EQ(ax(), 4);
}

TEST_F(KeptTweens, ChangeEndValueRefusesWhatItCannotReaim) {
  Tween killed = MoveX(a, 2, 1).SetAutoKill(false);
  killed.Kill();
  const Tween empty;
  Tween moving = engine::DoLocalMove(b, {1, 1, 1}, 1).SetAutoKill(false);
  engine::Sequence sequence = engine::NewSequence().SetAutoKill(false);
  // The calls are made while the array is being filled, so every refusal has happened before the
  // loop reports on it.
  struct Case {
    const char* what;
    bool accepted;
  } cases[] = {
      {"a finished tween", killed.ChangeEndValue(1.0f)},
      {"an empty handle", Tween(empty).ChangeEndValue(1.0f)},
      {"another value type", moving.ChangeEndValue(1.0f)},
      {"a sequence", sequence.ChangeEndValue(1.0f)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.accepted) << c.what;
  // The earlier refusal of a float must leave this tween intact: it still takes a value of its own
  // type and plays to it.
  EXPECT_TRUE(moving.ChangeEndValue(engine::Vec3{2, 2, 2}));
  Wait(1.1);
  EXPECT_FLOAT_EQ(bx(), 2);
}

}  // namespace
