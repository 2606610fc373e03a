// Clip events: when playback fires them (the pass boundary rule), what they
// carry, and that a misbehaving action cannot break the animator.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"

using namespace engine;
using animtest::Controller;
using animtest::Probe;
using animtest::Steps;

namespace {

// Drives animators with known time steps and checks which clip events reach a recording component,
// in what order and with what argument. Most tests use a one-second clip whose three events carry
// their time times 100, so a list such as 0, 25, 100 reads as a timeline. The fixture registers
// the actions and puts the recorder on the same object as the animator before any time passes.
// Tests call Update by hand to control each step; the last lets the world run frames, because
// there the animator is destroyed during its own update.
std::shared_ptr<AnimatorController> MarkersController(bool loop) {
  return Controller(std::string(R"({"clips": [{"name": "Marks", "length": 1, "loop": )") + (loop ? "true" : "false") +
                    R"(, "events": [{"time": 1, "function": "Probe.TakeInt", "int": 100},
                                    {"time": 0.25, "function": "Probe.TakeInt", "int": 25},
                                    {"time": 0, "function": "Probe.TakeInt", "int": 0}]}],
                       "states": [{"name": "Marks"}]})");
}

// Reads the integer of every recorded call, so it suits only clips whose events all carry an int.
std::vector<int> Marks(const Probe& probe) {
  std::vector<int> out;
  for (auto& c : probe.calls) out.push_back(c.arg.intValue);
  return out;
}

class AnimationEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::RegisterActions();
    go = GameObject::New("Actor");
    probe = go->AddComponent<Probe>();
  }
  World world;
  GameObject* go = nullptr;
  Probe* probe = nullptr;
};

TEST_F(AnimationEvents, LoopFiresEachEventOncePerPassWithStartAndEndMarks) {
  auto* animator = go->AddComponent<Animator>(MarkersController(true));
  // Eight steps of 0.25 add up to exactly 2, as 0.25 has no rounding error in binary. The last
  // step therefore lands on the boundary and fires both the end mark of pass two and the start
  // mark of pass three.
  Steps(*animator, 8, 0.25f);  // exactly two passes, ending on the wrap into the third
  // 0 at each pass start (0, 1, 2), 1.0 at each pass end, 0.25 once per pass.
  EXPECT_EQ(Marks(*probe), (std::vector<int>{0, 25, 100, 0, 25, 100, 0}));
}

TEST_F(AnimationEvents, ClipThatDoesNotLoopFiresEachEventOnce) {
  auto* animator = go->AddComponent<Animator>(MarkersController(false));
  // Three seconds on a one-second clip: the nine seconds' quarters after the end must add no
  // marks.
  Steps(*animator, 12, 0.25f);
  EXPECT_EQ(Marks(*probe), (std::vector<int>{0, 25, 100}));
}

TEST_F(AnimationEvents, OneLongStepStillFiresEveryPass) {
  auto* animator = go->AddComponent<Animator>(MarkersController(true));
  // Two full passes and half of a third: the start and 0.25 marks of the third pass fire, its end
  // mark does not.
  animator->Update(2.5f);
  EXPECT_EQ(Marks(*probe), (std::vector<int>{0, 25, 100, 0, 25, 100, 0, 25}));
}

TEST_F(AnimationEvents, EnteringThroughATransitionFiresTheStartMarkAtOnce) {
  auto controller = Controller(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": [{"name": "B", "length": 1, "events": [{"time": 0, "function": "Probe.Hit"}]}],
    "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "Go"}]}]}, {"name": "B"}]})");
  auto* animator = go->AddComponent<Animator>(controller);
  animator->Update(0.1f);
  animator->SetTrigger("Go");
  // This step both takes the transition and fires B's mark at 0. The next step must not fire it
  // again.
  animator->Update(0.1f);
  EXPECT_EQ(probe->Count("Probe.Hit"), 1);
  animator->Update(0.1f);
  EXPECT_EQ(probe->Count("Probe.Hit"), 1);
}

TEST_F(AnimationEvents, PlayAtZeroFiresTheStartMarkOnTheNextStepOnly) {
  auto* animator = go->AddComponent<Animator>(MarkersController(false));
  // Reaches 0.5 and so passes the marks at 0 and 0.25, which are then cleared from the record.
  Steps(*animator, 2, 0.25f);
  probe->calls.clear();
  animator->Play("Marks");
  EXPECT_TRUE(probe->calls.empty()) << "posing fires nothing";
  // Stops at 0.125, short of the mark at 0.25, so only the start mark may appear.
  animator->Update(0.125f);
  EXPECT_EQ(Marks(*probe), (std::vector<int>{0}));
}

TEST_F(AnimationEvents, EventsCarryTheirArgument) {
  GameObject* child = GameObject::New("Hand", go->transform());
  auto controller = Controller(R"({
    "clips": [{"name": "Say", "length": 1, "events": [
      {"time": 0.1, "function": "Probe.TakeInt", "int": -3},
      {"time": 0.1, "function": "Probe.TakeFloat", "float": 2.5},
      {"time": 0.2, "function": "Probe.TakeText", "text": "hello"},
      {"time": 0.3, "function": "Probe.TakeObject", "object": "Hand"},
      {"time": 0.4, "function": "Probe.TakeAsset", "asset": "boom"},
      {"time": 0.5, "function": "Probe.Hit"}]}],
    "states": [{"name": "Say"}]})");
  auto* animator = go->AddComponent<Animator>(controller);
  // One step covers the whole clip. The two events at 0.1 arrive in the order in which they are
  // written.
  animator->Update(1);
  ASSERT_EQ(probe->calls.size(), 6u);
  EXPECT_EQ(probe->calls[0].arg.intValue, -3);
  EXPECT_FLOAT_EQ(probe->calls[1].arg.floatValue, 2.5f);
  EXPECT_EQ(probe->calls[2].arg.text, "hello");
  EXPECT_EQ(probe->calls[3].arg.object.get(), child);
  EXPECT_EQ(std::any_cast<std::string>(probe->calls[4].arg.asset), "boom") << "no asset lookup: the name";
  EXPECT_EQ(probe->calls[5].arg.kind, ActionArgKind::None);

  probe->calls.clear();
  // Returns the length of the name, so "boom" must arrive as 4 and no longer as text.
  animator->SetAssetLookup([](const std::string& name) { return std::any(int(name.size())); });
  animator->Play("Say");
  animator->Update(1);
  ASSERT_EQ(probe->calls.size(), 6u);
  EXPECT_EQ(std::any_cast<int>(probe->calls[4].arg.asset), 4);
}

TEST_F(AnimationEvents, AFailingActionIsLoggedAndTheOthersStillRun) {
  ActionRegistry::Register("Probe.Throw", ActionArgKind::None, ActionRegistry::ResolverFor<Probe>(),
                           [](Object&, const ActionArg&) { throw std::runtime_error("bad luck"); });
  auto controller = Controller(R"({
    "clips": [{"name": "A", "length": 1, "events": [
      {"time": 0.1, "function": "Nobody.Knows"}, {"time": 0.2, "function": "Probe.Throw"},
      {"time": 0.3, "function": "Probe.Hit"}]}],
    "states": [{"name": "A"}]})");
  auto* animator = go->AddComponent<Animator>(controller);
  animtest::LogCapture log;
  // The unknown action and the throwing one come before the hit, so the hit shows that neither
  // ends the step.
  animator->Update(1);
  EXPECT_EQ(probe->Count("Probe.Hit"), 1);
  EXPECT_TRUE(log.Contains("Nobody.Knows"));
  EXPECT_TRUE(log.Contains("bad luck"));
}

TEST_F(AnimationEvents, AnEventMayDestroyItsOwnAnimator) {
  ActionRegistry::Register("Probe.Vanish", ActionArgKind::None, ActionRegistry::ResolverFor<Probe>(),
                           [](Object& o, const ActionArg&) { DestroyImmediate(static_cast<Probe&>(o).gameObject()); });
  auto controller = Controller(R"({
    "clips": [{"name": "A", "length": 1, "loop": true, "events": [
      {"time": 0.1, "function": "Probe.Vanish"}, {"time": 0.2, "function": "Probe.Hit"}]}],
    "states": [{"name": "A"}]})");
  // Tells whether the object still lives. The raw pointers go and probe dangle after the event and
  // must not be touched.
  Ref<GameObject> ref(go);
  go->AddComponent<Animator>(controller);
  // Twenty frames are a third of a second. The object goes at 0.1, and the frames after that show
  // that the world runs on without it.
  for (int i = 0; i < 20; ++i) world.RunFrame(1.0 / 60);
  EXPECT_FALSE(ref);
}

}  // namespace
