// The music-time trigger (per-frame check, the skip-ahead's calls, random
// subsets) and the key trigger.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "TriggerFixture.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/ButtonTrigger.h"
#include "gameplay/TimeMusicTrigger.h"
#include "util/RandomUtil.h"

namespace {

using gameplay_test::RecordingTriggers;
using Record = std::shared_ptr<std::vector<std::string>>;

// Builds music-time and key triggers whose actions write their names into a shared record, then
// compares that record with the order and number of firings expected. Time triggers are driven in
// two ways: by engine frames reading the play time of a running game, or by direct calls to
// CheckAndTrigger and SkipAll with a chosen time. The record shows what ran, while isTriggered
// shows whether the trigger is spent, and the two can differ. Each test creates the engine before
// any object.
TimeMusicTrigger* TimedTrigger(float at, const std::vector<std::string>& actions, const Record& record) {
  auto* trigger = engine::GameObject::New("At" + std::to_string(at))->AddComponent<TimeMusicTrigger>();
  trigger->timeTrigger = at;
  trigger->triggers = RecordingTriggers(actions, record);
  return trigger;
}

TEST(TimeMusicTrigger, FiresOnceOnTheFirstPlayTimeStrictlyAfterItsTime) {
  engine::testing::HeadlessEngine app;
  gameplay_test::SetTimeGame running;
  auto record = std::make_shared<std::vector<std::string>>();
  TimeMusicTrigger* trigger = TimedTrigger(2, {"a", "b"}, record);
  // Equality is the edge: two frames at exactly 2 must leave it armed, and 2.01 is the first time
  // that counts as past.
  running.clock->time = 2;
  app.RunFrames(2);
  EXPECT_FALSE(trigger->isTriggered);
  running.clock->time = 2.01f;
  app.RunFrame();
  running.clock->time = 3;
  app.RunFrame();
  // Calling the check directly, with a still later time, shows that firing once is a rule of the
  // check itself.
  trigger->CheckAndTrigger(9);
  EXPECT_TRUE(trigger->isTriggered);
  EXPECT_EQ(*record, (std::vector<std::string>{"a", "b"}));
}

TEST(TimeMusicTrigger, ABelowZeroTimeWaitsForAGameAndFiresAtPlayTimeZero) {
  engine::testing::HeadlessEngine app;
  auto record = std::make_shared<std::vector<std::string>>();
  TimeMusicTrigger* trigger = TimedTrigger(-1, {"a"}, record);
  app.RunFrames(3);  // no game controller: nothing, every frame
  EXPECT_FALSE(trigger->isTriggered);
  // The game appears only now. Its play time of 0 is already past -1, so a single frame is enough.
  gameplay_test::SetTimeGame running;
  running.clock->time = 0;
  app.RunFrame();
  EXPECT_EQ(record->size(), 1u);
}

struct SkipCase {
  float skipTo;
  bool firesLater;  // at a play time of 30 s after the skip
};

class SkipAllCases : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipAllCases, SkippingAtOrBelowTheTimeKeepsItArmedAndPastItNeverFires) {
  engine::testing::HeadlessEngine app;
  auto record = std::make_shared<std::vector<std::string>>();
  TimeMusicTrigger* trigger = TimedTrigger(10, {"a"}, record);
  // The skip runs no action in any case; a trigger it passes is only marked as spent.
  trigger->SkipAll(GetParam().skipTo);
  EXPECT_TRUE(record->empty());
  trigger->CheckAndTrigger(30);
  EXPECT_EQ(record->size(), GetParam().firesLater ? 1u : 0u);
  // True on both paths, set either by the check at 30 or by the skip, so only the record tells
  // them apart.
  EXPECT_TRUE(trigger->isTriggered);
}

// With the trigger at 10, a skip to exactly 10 leaves it armed, and 10.5 spends it.
INSTANTIATE_TEST_SUITE_P(Times, SkipAllCases,
                         ::testing::Values(SkipCase{5, true}, SkipCase{10, true}, SkipCase{10.5f, false}));

TEST(TimeMusicTrigger, TheSkipAheadFiresTheTriggersItPassesInTimeOrderAndLeavesLaterOnesArmed) {
  engine::testing::HeadlessEngine app;
  gameplay_test::MusicFixture f(app);
  f.Load(gameplay_test::Chart(120, std::vector<gameplay_test::N>{{1}, {25}}), 30);
  auto record = std::make_shared<std::vector<std::string>>();
  // Created in the order 20, 12, 5, so a record of at5 then at12 can't come from creation order.
  TimeMusicTrigger* late = TimedTrigger(20, {"at20"}, record);
  TimedTrigger(12, {"at12"}, record);
  TimedTrigger(5, {"at5"}, record);
  app.RunFrame();
  f.game->SkipTime(15);
  EXPECT_EQ(*record, (std::vector<std::string>{"at5", "at12"}));
  EXPECT_FALSE(late->isTriggered);
}

TEST(TimeMusicTrigger, AnEmptyListPassesToFiredAndGoneActionsAreSkipped) {
  engine::testing::HeadlessEngine app;
  auto record = std::make_shared<std::vector<std::string>>();
  TimeMusicTrigger* empty = TimedTrigger(1, {}, record);
  empty->CheckAndTrigger(2);
  EXPECT_TRUE(empty->isTriggered);
  TimeMusicTrigger* mixed = TimedTrigger(1, {"a", "gone", "b"}, record);
  // Destroyed before the insert below, while "gone" is still at index 1. The list then reads null,
  // a, destroyed, b.
  engine::DestroyImmediate(mixed->triggers[1].get()->gameObject());
  mixed->triggers.insert(mixed->triggers.begin(), engine::Ref<DoTrigger>());
  mixed->CheckAndTrigger(2);
  EXPECT_EQ(*record, (std::vector<std::string>{"a", "b"}));
}

TEST(TimeMusicTrigger, ARandomCountFiresThatManyDistinctActionsAndStoresTheCountTaken) {
  // Asking for 5 of 3 actions takes all 3, and 3 is written back to the field.
  for (const auto& [count, fired] : std::vector<std::pair<int, size_t>>{{1, 1}, {2, 2}, {5, 3}}) {
    engine::testing::HeadlessEngine app;
    RandomUtil::Seed(7);
    auto record = std::make_shared<std::vector<std::string>>();
    TimeMusicTrigger* trigger = TimedTrigger(0, {"a", "b", "c"}, record);
    trigger->numTriggerRandom = count;
    trigger->CheckAndTrigger(1);
    ASSERT_EQ(record->size(), fired) << count;
    // A set drops repeats, so an equal size proves that no action ran twice.
    EXPECT_EQ(std::set<std::string>(record->begin(), record->end()).size(), fired);
    EXPECT_EQ(trigger->numTriggerRandom, static_cast<int>(fired));
  }
}

TEST(ButtonTrigger, EachPressOfItsKeyFiresTheListOnceAndOtherKeysDoNothing) {
  engine::testing::HeadlessEngine app;
  auto record = std::make_shared<std::vector<std::string>>();
  auto* button = engine::GameObject::New("Button")->AddComponent<ButtonTrigger>();
  button->triggers = RecordingTriggers({"a", "b"}, record);
  // Held for 30 frames and then released: the list runs on the press alone, neither per frame nor
  // on release.
  app.KeyDown(engine::KeyCode::A);
  app.RunFrames(30);
  app.KeyUp(engine::KeyCode::A);
  app.RunFrame();
  EXPECT_EQ(*record, (std::vector<std::string>{"a", "b"}));
  app.PressKey(engine::KeyCode::B);
  app.RunFrames(3);
  EXPECT_EQ(record->size(), 2u);
  app.PressKey(engine::KeyCode::A);
  app.RunFrames(3);
  EXPECT_EQ(record->size(), 4u);
}

}  // namespace
