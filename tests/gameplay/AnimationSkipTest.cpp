// Skipping a stage's animation sequence: what the skip passes over, what it
// still plays, and the older skip that ends everything at once.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ChartEventsTestSupport.h"
#include "StageAnimationSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/InGameAnimationControl.h"
#include "hud/GameUI.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::ChartEventStage;
using gameplay_test::NewStageAnimation;

constexpr double kFrame = 1.0 / 60;

// Three start animations of 2 s, 2 s and 0.5 s; by default only the second
// may be skipped.
struct Sequence {
  explicit Sequence(HeadlessEngine& engine, std::array<bool, 3> canIgnore = {false, true, false}) : f(engine) {
    hud = engine::GameObject::New("HUD")->AddComponent<GameUI>();
    hud->gButtonSkip = engine::GameObject::New("SkipButton", hud->transform());
    f.game->gameUI = engine::Ref<GameUI>(hud);
    first = NewStageAnimation("First", 2, canIgnore[0]);
    second = NewStageAnimation("Second", 2, canIgnore[1]);
    third = NewStageAnimation("Third", 0.5f, canIgnore[2]);
    f.game->currentAnimations = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second),
                                 engine::Ref<engine::GameObject>(third)};
    f.game->onAnimationsDone = [this] { ++done; };
  }
  void Start() {
    hud->StartAnimation();
    f.game->animationRoutine = f.game->StartCoroutine(f.game->ResumeAnimations());
  }
  ChartEventStage f;
  GameUI* hud = nullptr;
  engine::GameObject *first = nullptr, *second = nullptr, *third = nullptr;
  int done = 0;
};

TEST(AnimationSkip, ASkipPassesOverWhatMayBeSkippedAndPlaysTheRest) {
  HeadlessEngine app(kFrame);
  Sequence s(app);
  s.Start();
  app.RunFor(0.5);
  ASSERT_TRUE(s.first->activeSelf());
  s.f.game->SkipAnimation();
  app.RunFrame();
  EXPECT_FALSE(s.first->activeSelf());
  EXPECT_FALSE(s.second->activeSelf());
  EXPECT_TRUE(s.third->activeSelf());
  EXPECT_TRUE(s.second->GetComponent<InGameAnimationControl>()->isPlayed);
  EXPECT_EQ(s.done, 0) << "the third still plays";
  EXPECT_TRUE(s.hud->gButtonSkip->activeSelf()) << "the skip button stays while animations play";
  app.RunFor(0.5 + 2 * kFrame);
  EXPECT_FALSE(s.third->activeSelf());
  EXPECT_EQ(s.done, 1);
  EXPECT_FALSE(s.hud->gButtonSkip->activeSelf());
  s.f.game->SkipAnimation();
  app.RunFrame();
  EXPECT_EQ(s.done, 1) << "no sequence runs any more";
}

TEST(AnimationSkip, ASkipStopsAtTheFirstAnimationThatMayNotBeSkipped) {
  HeadlessEngine app(kFrame);
  Sequence s(app, {true, false, true});
  s.Start();
  app.RunFor(0.5);
  s.f.game->SkipAnimation();
  app.RunFrame();
  EXPECT_FALSE(s.first->activeSelf());
  EXPECT_TRUE(s.second->activeSelf()) << "the second plays next";
  EXPECT_FALSE(s.third->activeSelf());
  EXPECT_FALSE(s.third->GetComponent<InGameAnimationControl>()->isPlayed) << "the third is still to come";
  app.RunFor(2 - 2 * kFrame);
  EXPECT_TRUE(s.second->activeSelf()) << "the skip did not pass over the second: it plays its whole length";
  app.RunFor(3 * kFrame);
  EXPECT_FALSE(s.second->activeSelf());
  EXPECT_TRUE(s.third->activeSelf()) << "the third plays after the second";
  EXPECT_EQ(s.done, 0);
}

TEST(AnimationSkip, SkippingWhenEveryRemainingAnimationMayBeSkippedEndsTheSequenceAtOnce) {
  HeadlessEngine app(kFrame);
  Sequence s(app, {true, true, true});
  s.Start();
  app.RunFor(0.5);
  s.f.game->SkipAnimation();
  EXPECT_EQ(s.done, 1) << "nothing is left to play";
  for (engine::GameObject* object : {s.first, s.second, s.third}) EXPECT_FALSE(object->activeSelf()) << object->name();
  EXPECT_FALSE(s.hud->gButtonSkip->activeSelf());
}

TEST(AnimationSkip, AnAnimationAlreadyPlayedIsSwitchedOffNotPlayedAgain) {
  HeadlessEngine app(kFrame);
  Sequence s(app);
  s.second->GetComponent<InGameAnimationControl>()->isPlayed = true;
  s.second->SetActive(true);  // left on from its earlier play
  s.Start();
  app.RunFor(1);
  EXPECT_TRUE(s.second->activeSelf()) << "switched off only when the sequence reaches it";
  app.RunFor(1 + 2 * kFrame);
  EXPECT_FALSE(s.first->activeSelf());
  EXPECT_FALSE(s.second->activeSelf());
  EXPECT_TRUE(s.third->activeSelf()) << "the third follows the first at once";
  app.RunFor(0.5 + 2 * kFrame);
  EXPECT_EQ(s.done, 1);
  EXPECT_FALSE(s.second->activeSelf());
}

TEST(AnimationSkip, AnAnimationWithoutFlagsGetsThemAndPlaysOnce) {
  HeadlessEngine app(kFrame);
  Sequence s(app);
  engine::GameObject* plain = engine::GameObject::New("Plain");
  plain->AddComponent<engine::Animator>(engine::AnimatorController::FromString(
      R"({"name": "A", "clips": [{"name": "a", "length": 0.5}], "states": [{"name": "a"}]})"));
  plain->SetActive(false);
  s.f.game->currentAnimations = {engine::Ref<engine::GameObject>(plain)};
  s.Start();
  app.RunFrame();
  EXPECT_TRUE(plain->activeSelf());
  auto* control = plain->GetComponent<InGameAnimationControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->isPlayed);
  EXPECT_TRUE(control->canIgnore) << "the defaults: it may be skipped";
  app.RunFor(0.5 + 2 * kFrame);
  EXPECT_FALSE(plain->activeSelf());
  EXPECT_EQ(s.done, 1);
  s.Start();
  app.RunFrame();
  EXPECT_FALSE(plain->activeSelf()) << "played once per stage";
  EXPECT_EQ(s.done, 2);
}

TEST(AnimationSkip, WithoutARunningSequenceASkipDoesNothing) {
  HeadlessEngine app(kFrame);
  Sequence s(app);
  s.f.game->SkipAnimation();
  app.RunFor(1);
  EXPECT_EQ(s.done, 0);
  for (engine::GameObject* object : {s.first, s.second, s.third}) {
    EXPECT_FALSE(object->activeSelf());
    auto* control = object->GetComponent<InGameAnimationControl>();
    EXPECT_FALSE(control->isPlayed) << object->name();
  }
}

TEST(AnimationSkip, TheOlderSkipEndsEverySequenceAtOnce) {
  HeadlessEngine app(kFrame);
  Sequence s(app);
  engine::GameObject* ending = NewStageAnimation("Ending", 2, false);
  engine::GameObject* losing = NewStageAnimation("Losing", 2, false);
  ending->SetActive(true);
  losing->SetActive(true);
  s.f.stage->listStartAnimation = s.f.game->currentAnimations;
  s.f.stage->listEndAnimation = {engine::Ref<engine::GameObject>(ending)};
  s.f.stage->listLoseAnimation = {engine::Ref<engine::GameObject>(losing)};
  s.Start();
  app.RunFor(0.5);
  s.f.game->SkipAnimationOld();
  EXPECT_EQ(s.done, 1);
  for (engine::GameObject* object : {s.first, ending, losing}) EXPECT_FALSE(object->activeSelf()) << object->name();
  EXPECT_FALSE(s.hud->gButtonSkip->activeSelf());
  app.RunFor(3);
  EXPECT_EQ(s.done, 1) << "the sequence stopped";
  EXPECT_FALSE(s.second->activeSelf());
  EXPECT_FALSE(s.third->activeSelf());
}

}  // namespace
