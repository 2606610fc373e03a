// The conditional objects over the real RemoteConfig and preference store:
// the switch getters read the cached remote text, so a test writes that.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "online/RemoteConfig.h"
#include "online/conditional/GroupObjectEnableController.h"
#include "online/conditional/ObjectEnableByGameModeCondition.h"
#include "online/conditional/ObjectEnableController.h"
#include "online/conditional/ObjectEnableManager.h"
#include "RecordingAnalytics.h"

namespace {

// A condition with a fixed answer that counts how often it was asked.
class FixedCondition : public BaseObjectEnableCondition {
  ENGINE_COMPONENT(FixedCondition)

 public:
  bool answer = true;
  // Lets a test tell a condition that was skipped from one that was asked and said yes.
  int asked = 0;
  bool IsEnabled() override {
    ++asked;
    return answer;
  }
};

// Gives each test its own engine, a way to write the cached remote text, and builders for switched
// objects. The builders return before any frame has run, so a test can still set fields that the
// component reads in its first frame.
class ConditionalObjects : public ::testing::Test {
 protected:
  // No value deletes the key instead of storing an empty text, so the getter finds nothing and
  // falls back to its default.
  void SetRemote(const char* key, std::optional<std::string> text) {
    if (text)
      engine::PreferenceStore::Default().SetString(key, *text);
    else
      engine::PreferenceStore::Default().DeleteKey(key);
  }
  RemoteConfig* MakeRemoteConfig() { return engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>(); }
  template <class T>
  T* Make(RemoteFeature feature) {
    auto* made = engine::GameObject::New("Switched")->AddComponent<T>();
    made->name = feature;
    return made;
  }
  FixedCondition* Condition(bool answer) {
    auto* made = engine::GameObject::New("Condition")->AddComponent<FixedCondition>();
    made->answer = answer;
    return made;
  }
  // Reads the object's own flag, which is what the components switch, and not the state inherited
  // from a parent.
  bool Shown(engine::Component* component) { return component->gameObject()->activeSelf(); }

  engine::testing::HeadlessEngine app;
  // Never ready, as without network: the cached text is the remote value.
  online_test::RecordingAnalytics& service = online_test::RecordingAnalytics::Install();
};

struct SwitchCase {
  const char* name;
  std::optional<std::string> remote;
  bool shown;
};

class OneSwitch : public ConditionalObjects, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OneSwitch, ShowsWhileItsSwitchIsAboveZero) {
  SetRemote("OTWOJV", GetParam().remote);
  auto* controller = Make<ObjectEnableController>(RemoteFeature::TWO_JIVER_MODE);
  // The rows without a usable number rest on this default: with nothing stored, or with "abc", the
  // switch reads 1, which is above zero, so the object shows.
  ASSERT_EQ(controller->DEFAULT, 1);
  app.RunFrame();
  EXPECT_EQ(Shown(controller), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, OneSwitch,
                         ::testing::Values(SwitchCase{"None", std::nullopt, true}, SwitchCase{"Zero", "0", false},
                                           SwitchCase{"Negative", "-3", false}, SwitchCase{"Two", "2", true},
                                           SwitchCase{"NotANumber", "abc", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConditionalObjects, AControllerLeftAtDefaultReadsItsOwnKey) {
  SetRemote("ODEFAULT", "0");
  // The feature name is left untouched here, unlike in Make, so the key read is the one for the
  // default feature.
  auto* controller = engine::GameObject::New("Switched")->AddComponent<ObjectEnableController>();
  app.RunFrame();
  EXPECT_FALSE(Shown(controller));
}

// A row names the tunable to look up as text and gives the default set in the scene, which holds
// when the lookup finds nothing.
struct DefaultCase {
  const char* name;
  const char* variable;
  int32_t sceneDefault;
  bool shown;
};

class DefaultFromTunable : public ConditionalObjects, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultFromTunable, TakesTheTunableOnceOrKeepsTheSceneValue) {
  // The tunable must start at 0, opposite to the scene value of 1. Only then does a hidden object
  // prove that the tunable replaced the scene value.
  ASSERT_EQ(GameConstants::CUSTOM_HEALTH_BAR_ENABLE, 0);
  auto* controller = Make<ObjectEnableController>(RemoteFeature::CUSTOM_HEALTH_BAR_ENABLE);
  controller->DEFAULT = GetParam().sceneDefault;
  controller->defaultVariableName = GetParam().variable;
  // Made before the first frame, so the controller finds it there and hears the later load event.
  RemoteConfig* config = MakeRemoteConfig();
  app.RunFrame();
  EXPECT_EQ(Shown(controller), GetParam().shown);
  // The lookup was made once: a later change of the tunable is not read.
  GameConstants::CUSTOM_HEALTH_BAR_ENABLE = GetParam().shown ? 0 : 1;
  // The event makes the controller evaluate again. For KnownTunable the tunable is now 1, yet the
  // object stays hidden because the 0 taken earlier still holds.
  config->onRemoteConfigLoad.Invoke();
  EXPECT_EQ(Shown(controller), GetParam().shown);
}

// The lookup needs the exact name: a shortened one and one in small letters both find nothing, so
// the scene value 1 keeps the object shown.
INSTANTIATE_TEST_SUITE_P(Names, DefaultFromTunable,
                         ::testing::Values(DefaultCase{"KnownTunable", "CUSTOM_HEALTH_BAR_ENABLE", 1, false},
                                           DefaultCase{"UnknownName", "CUSTOM_HEALTH_BAR", 1, true},
                                           DefaultCase{"LetterCaseMatters", "custom_health_bar_enable", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GroupCase {
  const char* name;
  std::vector<int32_t> values;
  std::optional<std::string> remote;
  bool shown;
};

class GroupSwitch : public ConditionalObjects, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSwitch, ShowsForTheListedValuesOnly) {
  SetRemote("OCHALLEGE", GetParam().remote);
  auto* controller = Make<GroupObjectEnableController>(RemoteFeature::CHALLENGE_MODE);
  controller->objectEnableConfigValues = GetParam().values;
  app.RunFrame();
  EXPECT_EQ(Shown(controller), GetParam().shown);
}

// Membership decides here, not size: 2 is above zero but not in {1, 3}, so the object hides.
// Without a remote value the default is matched against the list in the same way. An empty list
// matches nothing and hides the object in either case.
INSTANTIATE_TEST_SUITE_P(Values, GroupSwitch,
                         ::testing::Values(GroupCase{"Listed", {1, 3}, "3", true},
                                           GroupCase{"NotListed", {1, 3}, "2", false},
                                           GroupCase{"NoValueTakesDefault", {1, 3}, std::nullopt, true},
                                           GroupCase{"EmptyListNeverMatches", {}, "1", false},
                                           GroupCase{"EmptyListWithoutValue", {}, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConditionalObjects, ConditionsAreAskedInOrderUntilOneFails) {
  // The first condition fails and the second would hold, so any call to the second means that the
  // walk did not stop at the failure.
  FixedCondition* first = Condition(false);
  FixedCondition* second = Condition(true);
  auto* controller = Make<ObjectEnableController>(RemoteFeature::NOTE_UP_MODE);
  controller->othersObjectEnableCondition = {engine::Ref<BaseObjectEnableCondition>(first),
                                             engine::Ref<BaseObjectEnableCondition>(second)};
  auto* group = Make<GroupObjectEnableController>(RemoteFeature::NOTE_UP_MODE);
  // Without a listed value the group would be hidden by its empty list, and the result would say
  // nothing about its conditions.
  group->objectEnableConfigValues = {1};
  group->othersObjectEnableCondition = controller->othersObjectEnableCondition;
  auto* manager = engine::GameObject::New("Managed")->AddComponent<ObjectEnableManager>();
  manager->objectEnables = controller->othersObjectEnableCondition;
  app.RunFrame();
  EXPECT_FALSE(Shown(controller));
  EXPECT_FALSE(Shown(group));
  EXPECT_FALSE(Shown(manager));
  // The controller, the group and the manager share the same two conditions and each asks the
  // first one once, which makes three.
  EXPECT_EQ(first->asked, 3);
  EXPECT_EQ(second->asked, 0);
}

TEST_F(ConditionalObjects, AManagerEvaluatesOnceAndAnEmptyListShows) {
  RemoteConfig* config = MakeRemoteConfig();
  auto* empty = engine::GameObject::New("Empty")->AddComponent<ObjectEnableManager>();
  FixedCondition* condition = Condition(false);
  auto* managed = engine::GameObject::New("Managed")->AddComponent<ObjectEnableManager>();
  managed->objectEnables = {engine::Ref<BaseObjectEnableCondition>(condition)};
  app.RunFrame();
  EXPECT_TRUE(Shown(empty));
  EXPECT_FALSE(Shown(managed));
  // The condition would now hold, but neither the load event nor further frames make the manager
  // ask again. The controllers differ in this: they evaluate at every load.
  condition->answer = true;
  config->onRemoteConfigLoad.Invoke();
  app.RunFrames(2);
  EXPECT_FALSE(Shown(managed));
  EXPECT_EQ(condition->asked, 1);
}

TEST_F(ConditionalObjects, AnEmptyConditionEntryHoldsWithOneWarning) {
  engine::testing::LogCapture log;
  RemoteConfig* config = MakeRemoteConfig();
  auto* controller = Make<ObjectEnableController>(RemoteFeature::NOTE_UP_MODE);
  // The empty entry comes first, so the valid one behind it is reached only if the empty one
  // counts as fulfilled.
  controller->othersObjectEnableCondition = {engine::Ref<BaseObjectEnableCondition>(),
                                             engine::Ref<BaseObjectEnableCondition>(Condition(true))};
  app.RunFrame();
  // Causes a second evaluation over the same empty entry; the count of one below shows that the
  // warning is not repeated.
  config->onRemoteConfigLoad.Invoke();
  EXPECT_TRUE(Shown(controller));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "empty condition entry"), 1);
}

TEST_F(ConditionalObjects, AHiddenControllerFollowsLaterLoadsUntilItIsDestroyed) {
  RemoteConfig* config = MakeRemoteConfig();
  // Other handlers may already be registered, so the test compares with this number and not with
  // zero.
  const size_t before = config->onRemoteConfigLoad.size();
  SetRemote("OTWOJV", "0");
  auto* controller = Make<ObjectEnableController>(RemoteFeature::TWO_JIVER_MODE);
  auto* group = Make<GroupObjectEnableController>(RemoteFeature::TWO_JIVER_MODE);
  group->objectEnableConfigValues = {1};
  app.RunFrame();
  ASSERT_FALSE(Shown(controller));
  ASSERT_FALSE(Shown(group));
  // Both objects are hidden by now and still listen, one handler each. Without that, a switch
  // turned on later could never bring them back.
  EXPECT_EQ(config->onRemoteConfigLoad.size(), before + 2);

  SetRemote("OTWOJV", "1");
  config->onRemoteConfigLoad.Invoke();
  EXPECT_TRUE(Shown(controller));
  EXPECT_TRUE(Shown(group));

  engine::Destroy(controller->gameObject());
  engine::Destroy(group->gameObject());
  // Lets the destruction take effect before the handlers are counted; each component must have
  // taken its own handler off by then.
  app.RunFrame();
  EXPECT_EQ(config->onRemoteConfigLoad.size(), before);
  config->onRemoteConfigLoad.Invoke();  // reaches nothing destroyed
}

TEST_F(ConditionalObjects, WithoutRemoteConfigTheSwitchIsStillRead) {
  // A precondition: with a RemoteConfig present, this would not test the case where there is no
  // load event to listen to.
  ASSERT_FALSE(RemoteConfig::ins);
  SetRemote("ONOTEUP", "0");
  auto* controller = Make<ObjectEnableController>(RemoteFeature::NOTE_UP_MODE);
  app.RunFrame();
  EXPECT_FALSE(Shown(controller));
  // Destroying a controller that had no event to register with must work too; no expectation
  // follows, as getting through the frame is the test.
  engine::Destroy(controller->gameObject());
  app.RunFrame();
}

struct ModeCase {
  const char* name;
  bool hasLevel;
  // Counts only when hasLevel is true; otherwise no LevelController exists to carry it.
  GameMode current;
  bool notInMode;
  bool enabled;
};

class GameModeCondition : public ConditionalObjects, public ::testing::WithParamInterface<ModeCase> {};

// The answer is whether the current mode is listed, turned round when notInMode is set. For
// SkipstoneFreePlay against the list {FreePlay}, "listed" is false, and notInMode turns that into
// true.
TEST_P(GameModeCondition, IsTheModeInTheListExclusiveOrNotInMode) {
  const ModeCase& c = GetParam();
  if (c.hasLevel) {
    LevelController* level = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    level->gameMode = c.current;
  }
  auto* condition = engine::GameObject::New("Condition")->AddComponent<ObjectEnableByGameModeCondition>();
  condition->gameModes = {GameMode::FreePlay};
  condition->notInMode = c.notInMode;
  condition->gameObject()->SetActive(false);  // asked whether or not its object is active
  EXPECT_EQ(condition->IsEnabled(), c.enabled);
}

// Without a LevelController the mode counts as not listed. The last two rows therefore give false,
// and true with notInMode, although their mode column says FreePlay.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameModeCondition,
    ::testing::Values(ModeCase{"InList", true, GameMode::FreePlay, false, true},
                      ModeCase{"NotInList", true, GameMode::StoryMode, false, false},
                      ModeCase{"InListNotInMode", true, GameMode::FreePlay, true, false},
                      ModeCase{"NotInListNotInMode", true, GameMode::SkipstoneFreePlay, true, true},
                      ModeCase{"NoLevelController", false, GameMode::FreePlay, false, false},
                      ModeCase{"NoLevelControllerNotInMode", false, GameMode::FreePlay, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
