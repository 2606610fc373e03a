/*
 * Drives position and scale tweens through a simulated world and checks where the values stand
 * after a known number of frames. The test makes a tween, Wait turns seconds into whole 1/60 s
 * frames, and the value is then read back from the transform. Nothing here sleeps or reads a real
 * clock, so times are exact to the frame: Wait(0.5) is 30 frames. Time scale and the tween list
 * are reached through static calls, so tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vec3;

class TweenTiming : public ::testing::Test, protected tween_test::Frames {
 protected:
  // Bases are built before members, so the World inside Frames already exists when this object is
  // made, and it outlives the pointer.
  Transform* t = GameObject::New("mover")->transform();
  float x() const { return t->localPosition().x; }
};

// 30 frames give half of 10. 36 more carry the clock to 1.1 s, past the end, where the value must
// be exactly 10 rather than a rounded sum of steps. The last second shows that a finished tween
// neither completes again nor stays in the active list.
TEST_F(TweenTiming, LinearMoveIsHalfWayAtHalfTimeAndLandsExactly) {
  int completions = 0;
  engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Wait(0.5);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_EQ(completions, 0);
  Wait(0.6);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(completions, 1);
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

// A linear tween would stand at 5 here, far outside the tolerance, so this pins the ease used when
// SetEase is not called.
TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
  Tween tw = engine::DoLocalMoveX(t, 10, 1);
  Wait(0.5);
  EXPECT_NEAR(x(), 7.5f, 1e-2f);  // 1 - (1 - 0.5)^2
  EXPECT_TRUE(tw.IsActive());
}

// SetUpdate(true) puts the second tween on unscaled time. During the frozen half second only that
// one moves, to 5; after the scale returns to 1, the first needs another 30 frames to reach 5
// while the other finishes.
TEST_F(TweenTiming, TimeScaleZeroFreezesScaledButNotUnscaledTweens) {
  Transform* other = GameObject::New("unscaled")->transform();
  engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  engine::DoLocalMoveX(other, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::set_timeScale(0);
  Wait(0.5);
  EXPECT_EQ(x(), 0.0f);
  EXPECT_NEAR(other->localPosition().x, 5.0f, 1e-3f);
  engine::Time::set_timeScale(1);
  Wait(0.5);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_EQ(other->localPosition().x, 10.0f);
}

// The value stays near 2.5, where the kill caught it. OnKill runs once, and the later Complete on
// the dead handle neither moves the object nor calls anything back.
TEST_F(TweenTiming, KillWithoutCompletionLeavesTheValueAndSkipsCompletion) {
  int completions = 0, kills = 0;
  Tween tw = engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] {
    ++kills;
  });
  Wait(0.25);
  float at = x();
  tw.Kill();
  Wait(1);
  EXPECT_EQ(x(), at);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tw.IsActive());
  tw.Complete();  // a finished tween ignores its controls
  EXPECT_EQ(x(), at);
}

// Both calls take effect at once: no frame runs between them and the checks. Each lands on the
// exact end value, fires OnComplete and leaves its handle inactive.
TEST_F(TweenTiming, KillWithCompletionAndCompleteJumpToTheEnd) {
  int completions = 0;
  Tween a = engine::DoLocalMoveX(t, 10, 1).OnComplete([&] { ++completions; });
  Transform* other = GameObject::New("b")->transform();
  Tween b = engine::DoLocalMoveY(other, -4, 1).OnComplete([&] { ++completions; });
  Wait(0.1);
  a.Kill(true);
  b.Complete();
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(other->localPosition().y, -4.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTiming, CompleteBeforeTheFirstStepReadsTheStartThenLands) {
  t->set_localPosition({3, 0, 0});
  // No frame has run and the delay is still ahead, so Complete has to skip the 5 s and set up the
  // start value itself before landing.
  Tween tw = engine::DoLocalMoveX(t, 10, 1).SetDelay(5);
  tw.Complete();
  EXPECT_EQ(x(), 10.0f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
  engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Wait(0.25);
  t->set_localPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  Wait(0.25);
  // The tolerance spans a frame or two at this boundary: the tween covers 6 units in 1 s, so one
  // frame is 0.1.
  EXPECT_NEAR(x(), 4.0f, 0.2f);
  Wait(0.5);
  // Half way from 4 to 10 is 7. Had the start been read at creation, the result would be 5.
  EXPECT_NEAR(x(), 7.0f, 1e-2f);
}

TEST_F(TweenTiming, LoopsTable) {
  struct Case {
    LoopType type;
    int loops;
    double at;
    float expected;
  };
  // One pass lasts 1 s and covers 10 units. At 1.25 s Restart is a quarter into its second pass
  // (2.5) and Yoyo a quarter of the way back (7.5). Incremental starts each pass where the last
  // one ended, so 2.5 s gives 20 + 5. An even Yoyo count ends at the start and an odd one at the
  // target; -1 loops without end.
  const Case cases[] = {
      {LoopType::Restart, 2, 1.25, 2.5f},  {LoopType::Restart, 2, 3.0, 10.0f},
      {LoopType::Yoyo, 2, 1.25, 7.5f},     {LoopType::Yoyo, 2, 3.0, 0.0f},
      {LoopType::Yoyo, 3, 5.0, 10.0f},     {LoopType::Incremental, 3, 2.5, 25.0f},
      {LoopType::Incremental, 3, 4.0, 30.0f}, {LoopType::Restart, -1, 7.5, 5.0f},
  };
  for (const Case& c : cases) {
    Transform* m = GameObject::New("looper")->transform();
    engine::DoLocalMoveX(m, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Wait(c.at);
    EXPECT_NEAR(m->localPosition().x, c.expected, 1e-2f)
        << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
    // The endless case would otherwise keep running through later cases.
    engine::Tweens::KillAll();
  }
}

TEST_F(TweenTiming, YoyoReturnsToTheStartAndCompletesOnce) {
  t->set_localPosition({2, 0, 0});
  int completions = 0, steps = 0;
  // The 0.5 s length is for one pass, so the two passes take 1 s. OnStepComplete counts each pass,
  // the last included, while OnComplete waits for the whole tween.
  engine::DoLocalMoveX(t, 10, 0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completions; });
  Wait(0.5);
  EXPECT_EQ(x(), 10.0f);
  Wait(0.6);
  EXPECT_EQ(x(), 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(steps, 2);
}

// The call is due on frame 30. Frame 27 must still be too early, and the recorded time may be off
// by one frame at most. The extra second shows it does not repeat.
TEST_F(TweenTiming, DelayedCallFiresOnceAtItsTime) {
  std::vector<double> firedAt;
  engine::DelayedCall(0.5f, [&] { firedAt.push_back(engine::Time::timeAsDouble()); });
  Wait(0.45);
  EXPECT_TRUE(firedAt.empty());
  Wait(1);
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_NEAR(firedAt[0], 0.5, tween_test::kStep + 1e-6);
}

TEST_F(TweenTiming, KilledDelayedCallNeverFires) {
  bool fired = false;
  Tween call = engine::DelayedCall(0.2f, [&] { fired = true; });
  Wait(0.1);
  call.Kill();
  Wait(1);
  EXPECT_FALSE(fired);
}

// A component that makes a tween in its Update, the way game code does.
class StartsTweenInUpdate : public engine::Component {
  ENGINE_COMPONENT(StartsTweenInUpdate)
 public:
  void Update() override {
    // The guard keeps later frames from starting a new tween over the first one.
    if (made) return;
    made = true;
    engine::DoLocalMoveX(transform(), 10, 1).SetEase(Ease::Linear);
    startTime = engine::Time::timeAsDouble();
  }
  bool made = false;
  double startTime = 0;
};

// The tween's clock starts at the time of the frame that made it, so that frame adds nothing.
// After 30 more frames both the clock difference and the tween stand at 0.5 s.
TEST_F(TweenTiming, ATweenMadeDuringAFrameCountsFromThatFrame) {
  auto* maker = t->gameObject()->AddComponent<StartsTweenInUpdate>();
  RunFrames(1);
  EXPECT_EQ(x(), 0.0f);  // first step in its own frame moves it by nothing
  Wait(0.5);
  EXPECT_NEAR(engine::Time::timeAsDouble() - maker->startTime, 0.5, 1e-6);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
}

TEST_F(TweenTiming, ZeroLengthTweensLandAtTheNextStepInCreationOrder) {
  // A zero-length tween to the hidden state, then a show tween made in the
  // same frame: the show starts from the hidden value.
  t->set_localScale({1, 1, 1});
  engine::DoScale(t, 0.0f, 0);
  engine::DoScale(t, 1.0f, 1).SetEase(Ease::Linear);
  EXPECT_EQ(t->localScale().x, 1.0f);  // nothing moves before the step
  RunFrames(1);
  // Both tweens step in the one frame: the first sets 0, then the second reads 0 as its start and
  // moves by one step. In the opposite order the show tween would start from 1 and have nowhere to
  // go.
  EXPECT_NEAR(t->localScale().x, 1.0f / 60, 1e-4f);
  Wait(0.5);
  EXPECT_NEAR(t->localScale().x, 31.0f / 60, 1e-3f);
}

// The paused second must not count: 0.25 s before and 0.25 s after give an elapsed time of 0.5 s
// and a value of 5.
TEST_F(TweenTiming, PauseStopsTheClockAndPlayResumes) {
  Tween tw = engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
  Wait(0.25);
  tw.Pause();
  EXPECT_FALSE(tw.IsPlaying());
  Wait(1);
  EXPECT_NEAR(x(), 2.5f, 1e-3f);
  tw.Play();
  Wait(0.25);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_NEAR(tw.Elapsed(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(tw.Duration(), 1.0f);
}

TEST_F(TweenTiming, RelativeAndFrom) {
  t->set_localPosition({3, 0, 0});
  // With SetRelative the 2 is an offset, so the end is 3 + 2 = 5.
  engine::DoLocalMoveX(t, 2, 1).SetRelative();
  Wait(1.1);
  EXPECT_EQ(x(), 5.0f);

  // From swaps the ends: -5 becomes the start and the current 5 the target, so half way is 0.
  engine::DoLocalMoveX(t, -5, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(x(), -5.0f);  // jumps to the from value at once
  Wait(0.5);
  EXPECT_NEAR(x(), 0.0f, 1e-3f);
  Wait(0.6);
  EXPECT_EQ(x(), 5.0f);
}

// The value lands before the callback throws, and the delayed call due 0.1 s later still fires, so
// one bad callback stops neither the frame nor other tweens.
TEST_F(TweenTiming, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  bool later = false;
  engine::DoLocalMoveX(t, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  engine::DelayedCall(0.2f, [&] { later = true; });
  Wait(0.5);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_TRUE(later);
}

TEST_F(TweenTiming, CallbacksRunInOrderAndOnce) {
  std::vector<std::string> events;
  int updates = 0;
  engine::DoLocalMoveX(t, 1, 0.1f)
      .SetDelay(0.1f)
      .OnStart([&] { events.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  Wait(0.05);
  EXPECT_TRUE(events.empty());
  Wait(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  // The 0.1 s of movement after the delay spans six frames, each with an update.
  EXPECT_GE(updates, 6);
}

}  // namespace
