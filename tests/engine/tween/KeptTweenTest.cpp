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
  void SetX(Transform* t, float x) { t->set_localPosition({x, 0, 0}); }

  // a: +2 relative over 0.5 s; b: to 4 from 0.5 s; a callback at the end.
  Sequence KeptSequence(int* completions, int* callbacks) {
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
  Wait(0.25);
  EXPECT_NEAR(ax(), 3, 1e-2f) << "the relative move starts from where a stands now";
  EXPECT_FLOAT_EQ(bx(), -4) << "b's tween has not been reached yet";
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
  MoveX(a, 0, 1).OnComplete([&] { freshDone = true; });  // made at the same moment, as long
  for (int frame = 0; frame < 70 && !freshDone; ++frame) {
    RunFrames(1);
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

}  // namespace
