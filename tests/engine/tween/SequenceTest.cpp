/*
 * Builds sequences from moves, intervals, callbacks and nested sequences and checks where the two
 * movers stand at chosen times. Appended items go at the current end of the timeline, inserted
 * ones at a given time, and joined ones start together with the item before them. Once a tween is
 * placed, the sequence alone drives it, so pausing, completing or killing the sequence acts on its
 * contents as well. The moves run at constant speed, so each expected position follows from the
 * time elapsed since that item's start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;

class Sequences : public ::testing::Test, protected tween_test::TwoMovers {};

TEST_F(Sequences, InsertedTweenRunsInParallelWithTheAppendedTrack) {
  Sequence s = engine::NewSequence();
  // a runs from 0 to 1 s and b from 0.5 to 1.5 s; the duration is the latest end, not the sum of 2
  // s.
  s.Append(MoveX(a, 10, 1)).Insert(0.5f, MoveX(b, 10, 1));
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Wait(0.25);
  EXPECT_NEAR(ax(), 2.5f, 1e-2f);
  EXPECT_EQ(bx(), 0.0f);
  Wait(0.5);  // 0.75 s
  EXPECT_NEAR(ax(), 7.5f, 1e-2f);
  EXPECT_NEAR(bx(), 2.5f, 1e-2f);
  Wait(0.5);  // 1.25 s
  EXPECT_EQ(ax(), 10.0f);
  EXPECT_NEAR(bx(), 7.5f, 1e-2f);
  Wait(0.5);
  EXPECT_EQ(bx(), 10.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, AppendedTweensStartFromWhereThePreviousEnded) {
  Sequence s = engine::NewSequence();
  // The way back runs from 1 to 1.5 s. Its start must be read when it is reached, where a is at
  // 10; read while building, it would be 0 and a would not travel back at all.
  s.Append(MoveX(a, 10, 0.5f)).AppendInterval(0.5f).Append(MoveX(a, 0, 0.5f)).Join(MoveX(b, 4, 0.5f));
  Wait(0.75);
  EXPECT_EQ(ax(), 10.0f);  // holding through the interval
  EXPECT_EQ(bx(), 0.0f);
  Wait(0.5);  // 1.25 s: half way back, b joined the return
  EXPECT_NEAR(ax(), 5.0f, 1e-2f);
  EXPECT_NEAR(bx(), 2.0f, 1e-2f);
  Wait(0.5);
  EXPECT_EQ(ax(), 0.0f);
  EXPECT_EQ(bx(), 4.0f);
}

TEST_F(Sequences, CallbacksFireInTimelineOrderOnEachRestartLoop) {
  std::vector<std::string> log;
  Sequence s = engine::NewSequence();
  // One loop lasts 0.5 s, the length of the move, because the callbacks take no time.
  s.AppendCallback([&] { log.push_back("begin"); })
      .Append(MoveX(a, 10, 0.5f).OnComplete([&] { log.push_back("moved"); }))
      .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
      .SetLoops(2)
      .OnComplete([&] { log.push_back("done"); });
  Wait(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter"}));
  // 0.1 s into the second loop a has been set back to its start and has covered about 2 of its 10
  // units.
  Wait(0.2);  // 0.6 s: into the second loop, rewound to the start
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter", "moved", "begin"}));
  EXPECT_LT(ax(), 3.0f);
  Wait(0.5);
  // The sequence's own completion comes once, after both loops, while the callbacks inside it run
  // in each loop.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "quarter", "moved", "begin", "quarter", "moved", "done"}));
  EXPECT_EQ(ax(), 10.0f);
}

// Inserts out of time order play by start time; entries of one start time
// keep the order they were placed in, before and after other inserts.
TEST_F(Sequences, InsertsPlayByStartTimeAndTiesInTheOrderPlaced) {
  std::vector<std::string> log;
  // The name is captured by value because the parameter is gone once note returns; the log is
  // shared by reference.
  auto note = [&](const char* name) { return [&log, name] { log.push_back(name); }; };
  Sequence s = engine::NewSequence();
  s.InsertCallback(0.5f, note("late 1"))
      .InsertCallback(0.2f, note("early 1"))
      .InsertCallback(0.5f, note("late 2"))
      .Insert(0, MoveX(a, 10, 0.6f))
      .InsertCallback(0.2f, note("early 2"))
      .InsertCallback(0, note("first"));
  // The move alone sets the length, since the last callback sits at 0.5 s.
  EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
  Wait(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "early 1", "early 2"}));
  Wait(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "early 1", "early 2", "late 1", "late 2"}));
  EXPECT_EQ(ax(), 10.0f);
}

TEST_F(Sequences, EndlessYoyoSequenceGoesBackAndForth) {
  Sequence s = engine::NewSequence();
  // -1 loops without end. Odd passes go from 0 to 10 and even ones back, so 1.5 s is half way
  // through the first return.
  s.Append(MoveX(a, 10, 1)).SetLoops(-1, LoopType::Yoyo);
  Wait(1.5);
  EXPECT_NEAR(ax(), 5.0f, 1e-2f);
  Wait(0.5);
  EXPECT_NEAR(ax(), 0.0f, 1e-2f);
  Wait(0.25);
  EXPECT_NEAR(ax(), 2.5f, 1e-2f);
  Wait(100);
  EXPECT_TRUE(s.IsActive());
  s.Kill();
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, PrependIntervalWaitsBeforeEachLoopAndIdsKillTheWhole) {
  // A rest, then a move; repeated; tagged with its owner so the owner can stop it.
  Sequence s = engine::NewSequence();
  // The interval shifts the move to start at 1 s and is part of the loop, so each loop lasts 1.5 s
  // and rests again first.
  s.Append(MoveX(a, 10, 0.5f)).PrependInterval(1).SetLoops(1000).SetId(a->gameObject());
  Wait(0.9);
  EXPECT_EQ(ax(), 0.0f);
  Wait(0.35);
  // a covers 20 units per second here, so the tolerance of 0.2 is only a hundredth of a second.
  EXPECT_NEAR(ax(), 5.0f, 0.2f);
  Wait(0.5);  // 1.75 s: second loop, resting at the start
  EXPECT_EQ(ax(), 0.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(a));  // through the tween inside
  // Only the sequence counts as killed, not the move inside it, which goes along with it.
  EXPECT_EQ(engine::Tweens::KillById(a->gameObject()), 1);
  float at = ax();
  Wait(2);
  EXPECT_EQ(ax(), at);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(Sequences, TheSequenceControlsWhatItHolds) {
  Tween inner = MoveX(a, 10, 1);
  Sequence s = engine::NewSequence();
  s.Append(inner).SetDelay(0.5f);
  Wait(0.25);
  EXPECT_EQ(ax(), 0.0f);  // the manager no longer runs it on its own
  s.Pause();
  Wait(1);
  EXPECT_EQ(ax(), 0.0f);
  s.Play();
  // Time spent paused does not count: 0.25 s before and 0.75 s after make 1 s, of which 0.5 s is
  // delay, leaving a half way.
  Wait(0.75);
  EXPECT_NEAR(ax(), 5.0f, 1e-2f);
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, CompletingASequenceCompletesEverythingInOrder) {
  std::vector<std::string> log;
  Sequence s = engine::NewSequence();
  s.Append(MoveX(a, 3, 1).OnComplete([&] { log.push_back("a"); }))
      .AppendCallback([&] { log.push_back("call"); })
      .Append(MoveX(b, 4, 1).OnComplete([&] { log.push_back("b"); }));
  Wait(0.2);
  // At 0.2 s b's move has not begun, yet completing must still land it and fire its callback in
  // timeline order.
  s.Complete();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "call", "b"}));
  EXPECT_EQ(ax(), 3.0f);
  EXPECT_EQ(bx(), 4.0f);
}

TEST_F(Sequences, ATweenWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  Sequence s = engine::NewSequence();
  s.Append(MoveX(a, 10, 1)).Join(MoveX(b, 10, 1));
  Wait(0.25);
  engine::DestroyImmediate(a->gameObject());
  // The pointer is stale after the destruction, so it is cleared before anything can use it.
  a = nullptr;
  Wait(0.5);
  // b is where it would be at 0.75 s with a still alive: dropping one tween does not shift the
  // timeline.
  EXPECT_NEAR(bx(), 7.5f, 1e-2f);
  Wait(0.5);
  EXPECT_EQ(bx(), 10.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, NestedSequencePlaysInsideItsParent) {
  Sequence inner = engine::NewSequence();
  inner.Append(MoveX(b, 5, 0.5f)).Append(MoveX(b, 0, 0.5f));
  Sequence outer = engine::NewSequence();
  // A loop lasts 1.5 s: a moves for 0.5 s, then the inner sequence takes b to 5 and back in 1 s.
  outer.Append(MoveX(a, 10, 0.5f)).Append(inner).SetLoops(2);
  Wait(0.75);
  EXPECT_EQ(ax(), 10.0f);
  EXPECT_NEAR(bx(), 2.5f, 1e-2f);
  Wait(1.0);  // 1.75 s: second loop
  EXPECT_NEAR(ax(), 5.0f, 1e-2f);
  EXPECT_EQ(bx(), 0.0f);
  // This is 1.25 s into the second loop and 0.75 s into the inner sequence, so b is half way back
  // from 5.
  Wait(1);  // 2.75 s: the inner sequence's way back
  EXPECT_NEAR(bx(), 2.5f, 1e-2f);
  Wait(0.5);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_EQ(bx(), 0.0f);
}

}  // namespace
