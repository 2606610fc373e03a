// The animator's state machine: triggers, conditions, exit times, any-state
// transitions, durations, posing with Play and controller swaps.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/core/World.h"

using namespace engine;
using animtest::Controller;
using animtest::Probe;
using animtest::Steps;

namespace {

// Clip lengths turn into whole step counts: 64 steps play 1 s, 32 steps play the 0.5 s Jump and 16
// steps are 0.25 s. A step that rounds would let a test stop just before or after the mark it
// checks.
constexpr float kStep = 1.0f / 64;  // exact in binary, so step counts land on clip times

// A state takes the clip that shares its name, as none of them names a clip otherwise. Idle moves
// x from 0 to 2 in 1 s, so x reads twice the time within the pass, and its pace is scaled by
// Energy. Jump and Hurt only leave at their end, and neither of them reads Go. Many expected
// numbers below follow from these lengths, keys and defaults, so a change here moves them too.
const char* kHero = R"({
  "name": "Hero",
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Hurt", "type": "trigger"},
                 {"name": "Happy", "type": "bool"}, {"name": "Mood", "type": "int", "default": 2},
                 {"name": "Energy", "type": "float", "default": 1}],
  "clips": [{"name": "Idle", "length": 1, "loop": true,
             "curves": [{"property": "position.x", "keys": [[0, 0], [1, 2]]}],
             "events": [{"time": 0.25, "function": "Probe.Hit"}]},
            {"name": "Jump", "length": 0.5},
            {"name": "Hurt", "length": 1}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "speedParameter": "Energy",
              "transitions": [{"to": "Jump", "conditions": [{"parameter": "Go"}]}]},
             {"name": "Jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
             {"name": "Hurt", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
  "anyState": [{"to": "Hurt", "conditions": [{"parameter": "Hurt"}], "canTransitionToSelf": false}]
})";

// The world is a member, so it exists before SetUp creates objects and a new one serves each test.
// The other members are plain pointers that the fixture never deletes.
class AnimatorStateMachine : public ::testing::Test {
 protected:
  // The probe sits on the same object as the animator, where the tests count the calls made by
  // Idle's "Probe.Hit" event. The controller is passed at creation, so every test starts in Idle
  // with default parameters.
  void SetUp() override {
    Probe::RegisterActions();
    go = GameObject::New("Hero");
    probe = go->AddComponent<Probe>();
    animator = go->AddComponent<Animator>(Controller(kHero));
  }
  // Reads layer 0 only. While a transition with a duration is running, this is still the source
  // state.
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  // Counts whole passes as well as the fraction: a 1 s loop played for 1.25 s reads 1.25, not
  // 0.25.
  float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  World world;
  GameObject* go = nullptr;
  Probe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorStateMachine, TriggerMovesOnTheNextUpdateAndIsConsumed) {
  EXPECT_EQ(State(), "Idle");
  // GetBool also reads triggers, which is how the tests see whether one is still pending.
  animator->SetTrigger("Go");
  EXPECT_EQ(State(), "Idle") << "setting a trigger alone changes nothing";
  EXPECT_TRUE(animator->GetBool("Go"));

  // The step that makes the transition does not also advance the destination, so Jump reads
  // exactly 0 afterwards and not 1/32.
  animator->Update(kStep);
  EXPECT_EQ(State(), "Jump");
  EXPECT_FALSE(animator->GetBool("Go")) << "the transition consumes its trigger";
  EXPECT_FLOAT_EQ(Normalized(), 0) << "the destination starts at its beginning";
}

TEST_F(AnimatorStateMachine, ATriggerWaitsUntilATransitionUsesItOrItIsReset) {
  // Jump is entered directly, so Go stays unused and is still pending when Jump ends.
  animator->Play("Jump");
  animator->SetTrigger("Go");
  Steps(*animator, 16, kStep);  // half of Jump: no transition from Jump reads Go
  EXPECT_EQ(State(), "Jump");
  EXPECT_TRUE(animator->GetBool("Go"));

  // Steps 17 to 32 bring Jump to 0.5 s. Finding Idle here, although Go is already set, shows that
  // one Update makes one transition at most; the next Update takes Go.
  Steps(*animator, 16, kStep);  // Jump ends: back to Idle, whose transition takes Go next
  EXPECT_EQ(State(), "Idle");
  animator->Update(kStep);
  EXPECT_EQ(State(), "Jump");
  EXPECT_FALSE(animator->GetBool("Go"));

  // Back to the one state that reads Go, as otherwise the reset trigger would have nothing to move
  // anyway.
  animator->Play("Idle");
  animator->SetTrigger("Go");
  animator->ResetTrigger("Go");
  animator->Update(kStep);
  EXPECT_EQ(State(), "Idle") << "a reset trigger moves nothing";
}

TEST_F(AnimatorStateMachine, ExitTimeOfAClipThatDoesNotLoop) {
  animator->Play("Jump");
  // 31 steps are 31/64 s, which is 31/32 of the 0.5 s clip, one step short of the exit time.
  Steps(*animator, 31, kStep);
  EXPECT_EQ(State(), "Jump");
  EXPECT_NEAR(Normalized(), 31.0f / 32, 1e-5);
  animator->Update(kStep);  // reaches normalised time 1 of the 0.5 s clip
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorStateMachine, ExitTimeBelowOneOnALoopIsCheckedOncePerPass) {
  // There is no "defaultState" here, so the test relies on the first state listed being the one
  // that starts.
  auto controller = Controller(R"({
    "parameters": [{"name": "Happy", "type": "bool"}],
    "clips": [{"name": "Loop", "length": 1, "loop": true}, {"name": "Done", "length": 1}],
    "states": [{"name": "Loop", "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 0.5,
                                                 "conditions": [{"parameter": "Happy", "mode": "if"}]}]},
               {"name": "Done"}]})");
  animator->set_runtimeAnimatorController(controller);
  // The 0.5 mark is crossed at step 32 while Happy is still false, so that chance to leave is used
  // up.
  Steps(*animator, 48, kStep);  // 0.75: past this pass's 0.5 mark
  animator->SetBool("Happy", true);
  // 48 + 47 = 95 steps, or 95/64 = 1.484. The next mark is 0.5 into the second pass, at 96 steps,
  // so this stops exactly one step before it.
  Steps(*animator, 47, kStep);  // 1.484
  EXPECT_EQ(State(), "Loop") << "the condition came true after the mark: wait for the next pass";
  animator->Update(kStep);  // crosses 1.5
  EXPECT_EQ(State(), "Done");
}

TEST_F(AnimatorStateMachine, AnyStateTransitionsComeFirstAndMayRefuseTheirOwnState) {
  // Both triggers could move Idle: Go by Idle's own transition, Hurt by the any-state one. Only
  // the order of the search decides between them.
  animator->SetTrigger("Go");
  animator->SetTrigger("Hurt");
  animator->Update(kStep);
  EXPECT_EQ(State(), "Hurt") << "any-state transitions are looked at before the state's own";
  EXPECT_TRUE(animator->GetBool("Go")) << "the transition not taken leaves its trigger";
  EXPECT_FALSE(animator->GetBool("Hurt"));

  // Hurt was entered at 0, so 16 steps and the one below give 17/64 of its 1 s clip. A restart
  // would read 0 instead. The refused transition must not consume the trigger either.
  Steps(*animator, 16, kStep);
  animator->SetTrigger("Hurt");
  animator->Update(kStep);
  EXPECT_EQ(State(), "Hurt");
  EXPECT_NEAR(Normalized(), 17.0f / 64, 1e-5) << "canTransitionToSelf false: no restart";
  EXPECT_TRUE(animator->GetBool("Hurt"));
}

TEST_F(AnimatorStateMachine, AnyStateToItselfRestartsWhenAllowed) {
  // "canTransitionToSelf" is left out, so this also checks that a self transition is allowed by
  // default.
  auto controller = Controller(R"({
    "parameters": [{"name": "Hit", "type": "trigger"}],
    "clips": [{"name": "Hit", "length": 1}],
    "states": [{"name": "Hit"}],
    "anyState": [{"to": "Hit", "conditions": [{"parameter": "Hit"}]}]})");
  animator->set_runtimeAnimatorController(controller);
  // Half of the clip is played first, so that a reading of 0 can only come from a restart.
  Steps(*animator, 32, kStep);
  animator->SetTrigger("Hit");
  animator->Update(kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0);
  EXPECT_FALSE(animator->GetBool("Hit"));
}

// One row of the table below: a parameter "P", the condition on it, the value given to it and
// whether one Update must leave state A.
struct ConditionCase {
  const char* type;
  const char* mode;
  // Written into the JSON for every type; the bool and trigger rows pass 0.
  float threshold;
  float value;  // written as the parameter's type
  bool moves;
};

// Holds only a world, because each case builds its own controller and animator.
class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {
 protected:
  World world;
};

TEST_P(AnimatorConditions, TransitionFollowsTheCondition) {
  const ConditionCase& c = GetParam();
  // The first literal is wrapped in std::string so that + joins text, as two char pointers cannot
  // be added. Type and mode land between quotes while the threshold is a bare number: the first
  // row gives "type": "int", "mode": "greater", "threshold": 2.000000. An int parameter therefore
  // has to accept a threshold written with decimals.
  std::string json = std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type + R"("}],
    "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [
        {"parameter": "P", "mode": ")" + c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + R"(}]}]},
      {"name": "B"}]})";
  // Neither state has a clip and the transition has no exit time, so the condition alone decides.
  auto* animator = GameObject::New("A")->AddComponent<Animator>(Controller(json));
  std::string type = c.type;
  // The setter must match the parameter's type; one of the wrong type only logs a warning and the
  // parameter keeps its default.
  if (type == "int") animator->SetInteger("P", int(c.value));
  if (type == "float") animator->SetFloat("P", c.value);
  if (type == "bool") animator->SetBool("P", c.value != 0);
  // A trigger has no false value to write, so a value of 0 leaves it unset.
  if (type == "trigger" && c.value != 0) animator->SetTrigger("P");
  animator->Update(kStep);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("B"), c.moves);
}

// The rows where value and threshold are equal check that "greater" and "less" are strict. The
// float values 0.25, 0.5 and 0.75 are exact in binary, which keeps "equals" free of rounding. With
// no name generator, gtest numbers the cases by position, so a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    ::testing::Values(ConditionCase{"int", "greater", 2, 3, true}, ConditionCase{"int", "greater", 2, 2, false},
                      ConditionCase{"int", "less", 2, 1, true}, ConditionCase{"int", "less", 2, 2, false},
                      ConditionCase{"int", "equals", 2, 2, true}, ConditionCase{"int", "equals", 2, 3, false},
                      ConditionCase{"int", "notEquals", 2, 3, true}, ConditionCase{"int", "notEquals", 2, 2, false},
                      ConditionCase{"float", "greater", 0.5f, 0.75f, true}, ConditionCase{"float", "greater", 0.5f, 0.5f, false},
                      ConditionCase{"float", "less", 0.5f, 0.25f, true}, ConditionCase{"float", "less", 0.5f, 0.5f, false},
                      ConditionCase{"float", "equals", 0.5f, 0.5f, true}, ConditionCase{"float", "notEquals", 0.5f, 0.5f, false},
                      ConditionCase{"bool", "if", 0, 1, true}, ConditionCase{"bool", "if", 0, 0, false},
                      ConditionCase{"bool", "ifNot", 0, 0, true}, ConditionCase{"bool", "ifNot", 0, 1, false},
                      ConditionCase{"trigger", "if", 0, 1, true}, ConditionCase{"trigger", "if", 0, 0, false}));

TEST_F(AnimatorStateMachine, DurationHoldsTheSourceThenSwitches) {
  auto controller = Controller(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": [{"name": "A", "length": 1, "loop": true}],
    "states": [{"name": "A", "transitions": [{"to": "B", "duration": 0.25, "offset": 0.5,
                                              "conditions": [{"parameter": "Go"}]}]},
               {"name": "B"}]})");
  animator->set_runtimeAnimatorController(controller);
  animator->SetTrigger("Go");
  // This Update starts the transition and counts as time 0 of it. The 0.25 s then take 16 more
  // steps: the 15 below leave A current, and the last one switches.
  animator->Update(kStep);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(State(), "A");
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "B");
  EXPECT_FALSE(animator->GetBool("Go")) << "consumed when the transition starts";

  Steps(*animator, 15, kStep);
  EXPECT_EQ(State(), "A");
  animator->Update(kStep);  // 0.25 s after the start
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(State(), "B");
  // B has no clip and does not advance in the step that switches, so the offset is read back
  // unchanged.
  EXPECT_FLOAT_EQ(Normalized(), 0.5f) << "the destination starts at its offset";
}

TEST_F(AnimatorStateMachine, SpeedParameterAndAnimatorSpeedScaleTime) {
  animator->SetFloat("Energy", 2);
  // 16 steps are 0.25 s, doubled by Energy to half of the 1 s clip.
  Steps(*animator, 16, kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 2);

  // The animator's own speed multiplies on top of the state's, so 0 stops time even though Energy
  // is still 2.
  animator->set_speed(0);
  Steps(*animator, 16, kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0.5f) << "speed 0 pauses";
}

TEST_F(AnimatorStateMachine, PlayOnADisabledAnimatorPosesAtOnceAndFiresNothing) {
  animator->set_enabled(false);
  // Idle's x runs from 0 to 2, so half of the clip gives 1.
  animator->Play("Idle", 0, 0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1) << "posed at half of the 1 s clip";
  EXPECT_FLOAT_EQ(Normalized(), 0.5f);
  EXPECT_EQ(probe->Count("Probe.Hit"), 0) << "the event at 0.25 was passed by posing, not playback";

  // An animator that did run would move on by 30/64, to about 0.97, which stays clear of a wrap
  // that could hide the movement.
  for (int i = 0; i < 30; ++i) world.RunFrame(kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0.5f) << "a disabled animator keeps its pose";
  EXPECT_EQ(probe->Count("Probe.Hit"), 0);

  animator->set_enabled(true);
  for (int i = 0; i < 32; ++i) world.RunFrame(kStep);  // 0.5 -> 1.0: the wrap, not yet 1.25
  EXPECT_EQ(probe->Count("Probe.Hit"), 0);
  // 16 more frames take the time from 1.0 to 1.25, where the event of the second pass is due.
  for (int i = 0; i < 16; ++i) world.RunFrame(kStep);
  EXPECT_EQ(probe->Count("Probe.Hit"), 1);
}

TEST_F(AnimatorStateMachine, EventFiresOncePerPassThroughLoopWraps) {
  // The world's animator stage drives it; 3 passes of the 1 s loop, a little short of a fourth.
  for (int i = 0; i < 3 * 64 - 1; ++i) world.RunFrame(kStep);
  // The events fall at 0.25, 1.25 and 2.25, and the 191 frames end at 2.984.
  EXPECT_EQ(probe->Count("Probe.Hit"), 3);
  EXPECT_NEAR(Normalized(), 3 - kStep, 1e-4);
}

TEST_F(AnimatorStateMachine, SwappingTheControllerResetsParametersAndState) {
  // Each value is moved away from its default (Energy 1, Mood 2), so that a reset can be told from
  // a value that was never changed.
  animator->SetFloat("Energy", 3);
  animator->SetInteger("Mood", 7);
  animator->SetTrigger("Go");
  animator->Update(kStep);
  // An assertion that stops the test, since finding Idle after the swap would prove nothing if the
  // animator had never left it.
  ASSERT_EQ(State(), "Jump");
  // No Update follows, so this trigger is still pending when the controller is swapped.
  animator->SetTrigger("Hurt");
  go->transform()->set_localPosition({5, 0, 0});

  // A separate controller with the same content: the same parameter names exist in it, so the old
  // values must not be carried over by name.
  auto other = Controller(kHero);
  animator->set_runtimeAnimatorController(other);
  EXPECT_EQ(animator->runtimeAnimatorController(), other);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(Normalized(), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Energy"), 1);
  EXPECT_EQ(animator->GetInteger("Mood"), 2);
  EXPECT_FALSE(animator->GetBool("Hurt"));
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0) << "the default state is posed at once";
}

TEST_F(AnimatorStateMachine, ParametersAreFoundByExactNameOnly) {
  // Made before any lookup, so the count of two also shows that asking HasParameter for an unknown
  // name logs nothing.
  animtest::LogCapture log;
  EXPECT_TRUE(animator->HasParameter("Go"));
  EXPECT_FALSE(animator->HasParameter("go"));
  EXPECT_FALSE(animator->HasParameter("Go "));
  animator->SetTrigger("go");
  animator->SetFloat("Go", 1);  // wrong type
  animator->Update(kStep);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  // Without a controller the queries give empty answers: no parameters and a state info without a
  // name.
  auto* empty = GameObject::New("Empty")->AddComponent<Animator>();
  EXPECT_FALSE(empty->HasParameter("Go"));
  EXPECT_EQ(empty->parameterCount(), 0);
  EXPECT_TRUE(empty->GetCurrentAnimatorStateInfo(0).name.empty());
  empty->Update(kStep);  // nothing to play, nothing to break
}

TEST_F(AnimatorStateMachine, StateInfoNamesAndHashes) {
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  // The hero names no layer, so "Base Layer" is the name an unnamed layer gets. A full name must
  // match in both parts.
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_FALSE(info.IsName("Base Layer.Jump"));
  EXPECT_FALSE(info.IsName("Idl"));
  EXPECT_EQ(info.shortNameHash, AnimatorStringToHash("Idle"));
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_TRUE(info.loop);
  // A layer index past the last one gives an empty info.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(5).name.empty());
}

TEST_F(AnimatorStateMachine, PlayOfAnUnknownStateWarnsAndKeepsPlaying) {
  animtest::LogCapture log;
  // 8 steps are 0.125 s of the 1 s clip. The failed Play must leave this time as it is, not
  // restart Idle.
  Steps(*animator, 8, kStep);
  animator->Play("Nope");
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(Normalized(), 0.125f, 1e-6);
  EXPECT_TRUE(log.Contains("Nope"));
}

TEST_F(AnimatorStateMachine, AnimatorOnAnInactiveObjectIsNotStepped) {
  go->SetActive(false);
  for (int i = 0; i < 32; ++i) world.RunFrame(kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0);
  go->SetActive(true);
  // 32 frames give exactly 0.5, so the time spent inactive is neither played nor caught up on.
  for (int i = 0; i < 32; ++i) world.RunFrame(kStep);
  EXPECT_FLOAT_EQ(Normalized(), 0.5f);
}

TEST_F(AnimatorStateMachine, LayersPlayTogetherAndTheLaterOneWins) {
  // Walk writes x and y, Lift writes only a constant y of 5, and Rest has no clip. That lets y
  // show which layer wrote last while x shows that Walk goes on.
  auto controller = Controller(R"({
    "clips": [{"name": "Walk", "length": 1, "loop": true,
               "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]},
                          {"property": "position.y", "keys": [[0, 0], [1, 1]]}]},
              {"name": "Lift", "length": 1, "curves": [{"property": "position.y", "keys": [[0, 5], [1, 5]]}]}],
    "layers": [{"states": [{"name": "Walk"}]},
               {"name": "Upper", "states": [{"name": "Rest"}, {"name": "Lift"}]}]})");
  animator->set_runtimeAnimatorController(controller);
  ASSERT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  animator->Update(0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.5f) << "an empty state writes nothing";

  animator->Play("Lift");  // found in the second layer
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Lift");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Walk");
  animator->Update(0.25f);
  // Walk has played 0.5 + 0.25 s; starting Lift in the other layer did not reset it.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.75f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 5) << "the later layer's value wins";
}

// Sets "Go" in its first Update.
class GoSetter : public Component {
  ENGINE_COMPONENT(GoSetter)
 public:
  // Needs an Animator on the same object, as the result of GetComponent is used directly.
  void Update() override {
    if (armed) GetComponent<Animator>()->SetTrigger("Go");
    // Without this the trigger would be set again in each frame and Go would be pending whenever
    // Idle returns.
    armed = false;
  }
  bool armed = true;
};

TEST_F(AnimatorStateMachine, TriggerSetInUpdateActsInTheSameFrame) {
  // One frame is enough only if animators step after the components' Update; in the other order
  // State() would still be "Idle" here.
  go->AddComponent<GoSetter>();
  world.RunFrame(kStep);
  EXPECT_EQ(State(), "Jump");
}

}  // namespace
