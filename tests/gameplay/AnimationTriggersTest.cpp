// The animation and logic trigger actions: the flashing-lights rule, mixed
// animator lists, random subsets of clip animations, the logic trigger's
// events, the beat tick, and the names under which content calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TriggerFixture.h"
#include "engine/core/Objects.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AnimationClipTrigger.h"
#include "gameplay/AnimationTick.h"
#include "gameplay/AnimationTrigger.h"
#include "gameplay/BPMTick.h"
#include "gameplay/LogicTrigger.h"
#include "gameplay/TriggerActions.h"
#include "save/SettingController.h"
#include "util/RandomUtil.h"

namespace {

using gameplay_test::TriggerProp;

enum class Lights { NeverStored, On, Off };

// The name serves both as the animator's parameter and as the action's trigger; sets tells whether
// the trigger is expected to get through.
struct FlashCase {
  const char* name;
  Lights lights;
  bool sets;
};

class FlashRule : public ::testing::TestWithParam<FlashCase> {};

TEST_P(FlashRule, OnlyLowerCaseFlashNamesAreHeldBackWhileFlashingLightsAreOff) {
  engine::testing::HeadlessEngine app;
  const FlashCase& c = GetParam();
  // For NeverStored nothing is written, so that row tests the default, which has to let flashes
  // through.
  if (c.lights != Lights::NeverStored) SettingController::set_isFlashLightEnable(c.lights == Lights::On);
  engine::Animator* prop = TriggerProp("Prop", {c.name});
  auto* action = engine::GameObject::New("Action")->AddComponent<AnimationTrigger>();
  action->triggerName = c.name;
  action->animators = {engine::Ref<engine::Animator>(prop)};
  action->Trigger();
  EXPECT_EQ(prop->GetBool(c.name), c.sets);
}

// The off rows put lower-case flash at the start, in the middle and at the end of the name, and
// all are held back. A capital F is enough to pass. The last two rows show that flash itself
// passes when the lights are not off.
INSTANTIATE_TEST_SUITE_P(Names, FlashRule,
                         ::testing::Values(FlashCase{"flash", Lights::Off, false},
                                           FlashCase{"flashOn", Lights::Off, false},
                                           FlashCase{"bgflashy", Lights::Off, false},
                                           FlashCase{"bgflash", Lights::Off, false},
                                           FlashCase{"Flash", Lights::Off, true},
                                           FlashCase{"bgFlash", Lights::Off, true},
                                           FlashCase{"flash", Lights::NeverStored, true},
                                           FlashCase{"flash", Lights::On, true}));

TEST(AnimationTrigger, SetsOnlyTheAnimatorsThatKnowTheNameAndSkipsGoneEntriesSilently) {
  engine::testing::HeadlessEngine app;
  engine::Animator* without = TriggerProp("Without", {"Other"});
  engine::Animator* with = TriggerProp("With", {"Pulse"});
  engine::Animator* alsoWithout = TriggerProp("AlsoWithout", {});
  engine::Animator* destroyed = TriggerProp("Destroyed", {"Pulse"});
  auto* action = engine::GameObject::New("Action")->AddComponent<AnimationTrigger>();
  action->triggerName = "Pulse";
  // The only animator that should react stands fourth, behind a destroyed one, an empty entry and
  // one without the parameter, so stopping early at any of these would fail the test.
  action->animators = {engine::Ref<engine::Animator>(destroyed), {}, engine::Ref<engine::Animator>(without),
                       engine::Ref<engine::Animator>(with), engine::Ref<engine::Animator>(alsoWithout)};
  // Destroyed after the list is filled, so the list still holds a reference whose object is gone.
  engine::DestroyImmediate(destroyed->gameObject());
  // Drops whatever the setup logged, so the warning count covers the trigger call alone.
  app.logs().Clear();
  action->Trigger();
  EXPECT_TRUE(with->GetBool("Pulse"));
  EXPECT_FALSE(without->GetBool("Other"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), 0);  // the animators' own unknown-name warning never shows
}

TEST(AnimationTrigger, AnEmptyNameSetsNothingAndWarnsOncePerObject) {
  engine::testing::HeadlessEngine app;
  engine::Animator* prop = TriggerProp("Prop", {""});
  auto* first = engine::GameObject::New("First")->AddComponent<AnimationTrigger>();
  auto* second = engine::GameObject::New("Second")->AddComponent<AnimationTrigger>();
  for (AnimationTrigger* action : {first, second}) action->animators = {engine::Ref<engine::Animator>(prop)};
  // Three rounds over two objects make six calls but only two warnings, so the memory of having
  // warned belongs to each object and is not shared.
  for (int i = 0; i < 3; ++i) {
    first->Trigger();
    second->Trigger();
  }
  EXPECT_FALSE(prop->GetBool(""));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "no trigger name"), 2);
  auto* unset = engine::GameObject::New("Unset")->AddComponent<AnimationTrigger>();
  unset->triggerName = "Pulse";
  unset->Trigger();  // no list at all: nothing, and no failure
}

// Five clip animations sent "Away", so a started one is back in "Rest".
struct ClipSet {
  std::vector<engine::Animator*> animators;
  AnimationClipTrigger* action = nullptr;

  // Fills the action with five animators and the wanted count; the test still has to call Trigger
  // itself.
  explicit ClipSet(int random) {
    action = engine::GameObject::New("Clips")->AddComponent<AnimationClipTrigger>();
    action->numAnimationRandom = random;
    for (int i = 0; i < 5; ++i) {
      animators.push_back(TriggerProp("Clip" + std::to_string(i), {}));
      animators.back()->Play("Away");
      action->animations.emplace_back(animators.back());
    }
  }
  // Returns the indices of the animators found in Rest. They count positions in this struct's own
  // list, so an extra entry put into the action's list does not shift them.
  std::set<int> Started() const {
    std::set<int> started;
    for (int i = 0; i < static_cast<int>(animators.size()); ++i)
      if (animators[i]->GetCurrentAnimatorStateInfo(0).IsName("Rest")) started.insert(i);
    return started;
  }
};

TEST(AnimationClipTrigger, ZeroOrLessStartsEveryEntryAndMoreThanTheListStartsAll) {
  for (int random : {0, -1, 9}) {
    engine::testing::HeadlessEngine app;
    ClipSet clips(random);
    // The empty entry makes the action's list six long with five real animators. It must be
    // skipped without costing any of the others its start.
    clips.action->animations.insert(clips.action->animations.begin() + 2, engine::Ref<engine::Animator>());
    clips.action->Trigger();
    EXPECT_EQ(clips.Started().size(), 5u) << random;
    // The request for 9 is cut to the list's length and written back to the field, so the
    // component itself changes when it is triggered.
    if (random > 0) {
      EXPECT_EQ(clips.action->numAnimationRandom, 6);  // the count taken, the empty entry included
    }
  }
}

// A set of size two proves that no entry was picked twice. The pairs are then compared over four
// seeds: if the choice ignored the seed, all would equal the first and the last check would fail.
TEST(AnimationClipTrigger, TwoOfFiveStartsTwoDistinctEntriesAndTheSeedChoosesThem) {
  std::vector<std::set<int>> pairs;
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    engine::testing::HeadlessEngine app;
    // Seeding comes right before the clips are built and triggered, so each round draws from a
    // known start.
    RandomUtil::Seed(seed);
    ClipSet clips(2);
    clips.action->Trigger();
    EXPECT_EQ(clips.Started().size(), 2u);
    EXPECT_EQ(clips.action->numAnimationRandom, 2);
    pairs.push_back(clips.Started());
  }
  EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [&](const std::set<int>& p) { return p != pairs.front(); }));
}

TEST(AnimationClipTrigger, AnEmptyListStartsNothingInEitherMode) {
  engine::testing::HeadlessEngine app;
  auto* action = engine::GameObject::New("Clips")->AddComponent<AnimationClipTrigger>();
  action->Trigger();
  // A positive count with nothing to choose from takes the random path; the cut to the list's
  // length leaves 0 in the field.
  action->numAnimationRandom = 3;
  action->Trigger();
  EXPECT_EQ(action->numAnimationRandom, 0);
}

TEST(LogicTrigger, RaisesOnTriggerEachTimeAndItsLifeEventsInTheEngineOrder) {
  engine::testing::HeadlessEngine app;
  auto record = std::make_shared<std::vector<std::string>>();
  engine::GameObject* object = engine::GameObject::New("Logic");
  // The object is inactive while the component is added and the listeners are attached; otherwise
  // the enable event would be raised before anyone listened.
  object->SetActive(false);
  auto* logic = object->AddComponent<LogicTrigger>();
  // Makes a listener that appends a fixed word. It keeps only the pointer to the text, so it must
  // be given literals, and it shares ownership of the record.
  auto note = [record](const char* what) { return [record, what] { record->push_back(what); }; };
  logic->OnEnableEvent.AddListener(note("enabled"));
  logic->OnStart.AddListener(note("start"));
  logic->OnDisableEvent.AddListener(note("disabled"));
  logic->OnDestroyEvent.AddListener(note("destroyed"));
  logic->OnTrigger.AddListener(note("trigger"));
  object->SetActive(true);
  // One frame lets the start event come before the first trigger, as the expected order demands.
  app.RunFrame();
  for (int i = 0; i < 3; ++i) logic->Trigger();
  // Immediate destruction raises the disable and destroy events before the comparison on the next
  // line.
  engine::DestroyImmediate(object);
  EXPECT_EQ(*record, (std::vector<std::string>{"enabled", "start", "trigger", "trigger", "trigger", "disabled",
                                               "destroyed"}));
}

TEST(AnimationTick, ADisabledTickOnAnActiveListedObjectSetsItsTriggerOnEveryBeat) {
  engine::testing::HeadlessEngine app;
  engine::Animator* prop = TriggerProp("Prop", {"Bounce"});
  engine::GameObject* object = engine::GameObject::New("Tick");
  auto* tick = object->AddComponent<AnimationTick>();
  tick->triggerName = "Bounce";
  tick->animators = {engine::Ref<engine::Animator>(prop)};
  auto record = std::make_shared<std::vector<std::string>>();
  tick->triggers = gameplay_test::RecordingTriggers({"chained"}, record);
  // Only the component is switched off; its object stays active and listed with the clock, and
  // that is what keeps the beats coming.
  tick->set_enabled(false);
  auto* clock = engine::GameObject::New("Clock")->AddComponent<BPMTick>();
  clock->Add(engine::Ref<engine::GameObject>(object));
  app.RunFor(1.2);  // 120 bpm: beats begin at 0, 0.5 and 1.0 s
  // Running 1.2 seconds covers the beats at 0, 0.5 and 1.0 but not the one at 1.5, hence three.
  // The chained trigger must have run as often.
  EXPECT_EQ(tick->tickCount, 3);
  EXPECT_EQ(record->size(), 3u);
  // This shows only that the trigger was set at least once; the two counts above cover every beat.
  EXPECT_TRUE(prop->GetBool("Bounce"));
}

TEST(TriggerActions, ContentReachesEveryTriggerActionByNameAndAWrongNameOnlyLogs) {
  engine::testing::HeadlessEngine app;
  TriggerActions::Register();
  for (const char* name : {"DoTrigger.Trigger", "AnimationTrigger.Trigger", "AnimationTick.Trigger",
                           "AnimationClipTrigger.Trigger", "LogicTrigger.Trigger", "PlaySoundTrigger.Trigger"})
    EXPECT_TRUE(engine::ActionRegistry::Has(name)) << name;
  engine::GameObject* object = engine::GameObject::New("Logic");
  int fired = 0;
  object->AddComponent<LogicTrigger>()->OnTrigger.AddListener([&fired] { ++fired; });
  EXPECT_TRUE(engine::ActionRegistry::Invoke(object, "LogicTrigger.Trigger"));
  // DoTrigger reaches the logic trigger through its general name, so the listener fires a second
  // time.
  EXPECT_TRUE(engine::ActionRegistry::Invoke(object, "DoTrigger.Trigger"));
  // The name is registered but the object has no such component, so the call returns false and
  // logs the single error counted below.
  EXPECT_FALSE(engine::ActionRegistry::Invoke(object, "AnimationTrigger.Trigger"));
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "has no such component"), 1);
}

}  // namespace
