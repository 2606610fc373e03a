// Delayed actions: scaled waits, the host's lifetime, and the process-lived
// CoroutineFunction across scene changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "util/CoroutineFunction.h"
#include "util/DelayUtil.h"

using engine::GameObject;

namespace {

// An empty component whose only use is to own coroutines, so that its lifetime can be tested.
class DelayHost : public engine::Component {
  ENGINE_COMPONENT(DelayHost)
};

DelayHost* NewHost(const std::string& name = "DelayHost") {
  return GameObject::New(name)->AddComponent<DelayHost>();
}

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(DelayUtil, WaitCountsGameTimeAndSkipsAPause) {
  engine::testing::HeadlessEngine app;
  DelayHost* host = NewHost();
  const double start = engine::Time::timeAsDouble();
  // A value before any possible start time, so an action that never ran cannot meet the bounds
  // below.
  double firedAt = -1;
  int calls = 0;
  host->StartCoroutine(DelayUtil::WaitAndInvoke(4, [&] {
    ++calls;
    firedAt = engine::Time::timeAsDouble();
  }));

  app.RunFor(1);
  engine::Time::set_timeScale(0);
  // By now 11 s of real time have passed but only 1 s of game time. A wait on real time would have
  // fired long ago.
  app.RunFor(10);  // paused: game time stands still
  EXPECT_EQ(calls, 0);
  engine::Time::set_timeScale(1);
  ASSERT_TRUE(app.RunUntil([&] { return calls > 0; }, 600));

  EXPECT_GE(firedAt - start, 4.0 - 1e-6);
  // The action runs on the first frame at or after 4 s, so it may be late by up to one frame; the
  // 1e-6 absorbs rounding.
  EXPECT_LT(firedAt - start, 4.0 + kFrame + 1e-6);
  app.RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST(DelayUtil, HostLifetimeDecidesWhetherTheActionRuns) {
  struct Case {
    const char* what;
    // Applied half a second into a wait of one second, while the routine is still pending.
    std::function<void(DelayHost&)> during;
    bool fires;
  };
  const Case cases[] = {
      {"object deactivated", [](DelayHost& h) { h.gameObject()->SetActive(false); }, false},
      {"parent deactivated", [](DelayHost& h) { h.transform()->parent()->gameObject()->SetActive(false); }, false},
      {"object destroyed", [](DelayHost& h) { engine::Destroy(h.gameObject()); }, false},
      {"component destroyed", [](DelayHost& h) { engine::Destroy(&h); }, false},
      {"only the component disabled", [](DelayHost& h) { h.set_enabled(false); }, true},
      {"left alone", [](DelayHost&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each case, so nothing destroyed or switched off carries over into the
    // next.
    engine::testing::HeadlessEngine app;
    GameObject* parent = GameObject::New("Parent");
    // The host sits below a parent, so that a case can switch off the parent alone and leave the
    // host's own flag set.
    auto* host = GameObject::New("Child", parent->transform())->AddComponent<DelayHost>();
    int calls = 0;
    host->StartCoroutine(DelayUtil::WaitAndInvoke(1, [&] { ++calls; }));
    app.RunFor(0.5);
    c.during(*host);
    // Brings the total to 2 s, twice the wait, so a count of zero means cancelled and not merely
    // late.
    app.RunFor(1.5);
    EXPECT_EQ(calls, c.fires ? 1 : 0);
  }
}

TEST(DelayUtil, AbsentActionWaitsAndEndsCleanly) {
  engine::testing::HeadlessEngine app;
  // The action is an empty std::function. Calling one throws, so the routine has to check it
  // before the call and still finish its wait.
  NewHost()->StartCoroutine(DelayUtil::WaitAndInvoke(0.5f, {}));
  // The routine counts as running right after StartCoroutine, before any frame has passed.
  EXPECT_EQ(app.world().routines().runningCount(), 1u);
  app.RunFor(1);
  EXPECT_EQ(app.world().routines().runningCount(), 0u);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(DelayUtil, RoutineOnCoroutineFunctionSurvivesASceneChange) {
  engine::testing::HeadlessEngine app;
  engine::SceneRegistry::Register("DelayFirstScene", [] { NewHost("SceneHost"); });
  engine::SceneRegistry::Register("DelaySecondScene", [] { GameObject::New("Filler"); });
  ASSERT_TRUE(app.LoadScene("DelayFirstScene"));

  std::string keptFiredIn, sceneFiredIn;
  // Fetched while the first scene is loaded, so the runner has to outlive that scene for its
  // routine to fire.
  CoroutineFunction* runner = CoroutineFunction::Instance();
  ASSERT_NE(runner, nullptr);
  runner->StartCoroutine(DelayUtil::WaitAndInvoke(1, [&] { keptFiredIn = engine::SceneManager::activeSceneName(); }));
  auto* sceneHost = engine::FindObjectOfType<DelayHost>();
  ASSERT_NE(sceneHost, nullptr);
  sceneHost->StartCoroutine(
      DelayUtil::WaitAndInvoke(1, [&] { sceneFiredIn = engine::SceneManager::activeSceneName(); }));

  engine::SceneManager::LoadScene("DelaySecondScene");
  // The new scene is active after two frames, well before the 1 s waits end, so both routines are
  // still pending when the scenes change.
  app.RunFrames(2);
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "DelaySecondScene");
  EXPECT_TRUE(keptFiredIn.empty());
  app.RunFor(1.5);

  EXPECT_EQ(keptFiredIn, "DelaySecondScene");
  EXPECT_TRUE(sceneFiredIn.empty());  // its host went with the first scene
  // The same pointer shows that the runner was kept through the load and not made again.
  EXPECT_EQ(CoroutineFunction::Instance(), runner);
}
