// Frame-stepped routines: start, waits, nesting, values and teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Host : public Component {
  ENGINE_COMPONENT(Host)
};

class Probe : public Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::vector<std::string>* order = nullptr;
  void LateUpdate() override { order->push_back("late"); }
};

Host* MakeHost() { return GameObject::New("Host")->AddComponent<Host>(); }

// Counts live instances, so a test can see that a routine's locals were destroyed.
struct Guard {
  explicit Guard(int* live) : live_(live) { ++*live_; }
  ~Guard() { --*live_; }
  int* live_;
};

}  // namespace

TEST(Routines, RunToTheFirstWaitInsideStartCoroutine) {
  engine::testing::HeadlessEngine app;
  std::vector<std::string> steps;
  auto r = [](std::vector<std::string>* s) -> Routine {
    s->push_back("before");
    co_await NextFrame{};
    s->push_back("after");
  };
  MakeHost()->StartCoroutine(r(&steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
  app.RunFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST(Routines, ScaledWaitFreezesAtTimeScaleZeroAndRealtimeWaitDoesNot) {
  engine::testing::HeadlessEngine app;  // 60 frames per virtual second
  double scaledDone = -1, realDone = -1;
  auto scaled = [](double* at) -> Routine {
    co_await WaitForSeconds(4);
    *at = Time::unscaledTime();
  };
  auto real = [](double* at) -> Routine {
    co_await WaitForSecondsRealtime(4);
    *at = Time::unscaledTime();
  };
  Host* host = MakeHost();
  host->StartCoroutine(scaled(&scaledDone));
  host->StartCoroutine(real(&realDone));
  app.RunFor(2);
  Time::set_timeScale(0);
  app.RunFor(10);
  Time::set_timeScale(1);
  app.RunFor(3);
  EXPECT_NEAR(realDone, 4.0, 1.0 / 60 + 1e-6);
  // 2 s before the pause + 2 s after it = 4 s of game time, 14 s of real time.
  EXPECT_NEAR(scaledDone, 14.0, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(Time::time(), 5.0, 1.0 / 60 + 1e-4);
}

TEST(Routines, DestroyingTheHostEndsTheRoutineAndRunsItsLocalsDestructors) {
  engine::testing::HeadlessEngine app;
  int live = 0;
  bool resumed = false;
  auto r = [](int* live, bool* resumed) -> Routine {
    Guard g(live);
    co_await WaitForSeconds(100);
    *resumed = true;
  };
  Host* host = MakeHost();
  host->StartCoroutine(r(&live, &resumed));
  EXPECT_EQ(live, 1);
  Destroy(host->gameObject());
  app.RunFrames(2);
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(resumed);
}

TEST(Routines, NestedRoutineParentResumesInTheFrameTheChildEnds) {
  engine::testing::HeadlessEngine app;
  int64_t childEnd = -1, parentResume = -1;
  struct Frames {
    static Routine Child(int64_t* end) {
      co_await NextFrame{};
      co_await NextFrame{};
      *end = Time::frameCount();
    }
    static Routine Parent(int64_t* childEnd, int64_t* resume) {
      co_await Child(childEnd);
      *resume = Time::frameCount();
    }
  };
  MakeHost()->StartCoroutine(Frames::Parent(&childEnd, &parentResume));
  app.RunFrames(4);
  EXPECT_GT(childEnd, 0);
  EXPECT_EQ(parentResume, childEnd);
}

TEST(Routines, WaitUntilWhileAndOperations) {
  engine::testing::HeadlessEngine app;
  bool flag = false;
  std::vector<std::string> steps;
  class Op : public AsyncOperation {
   public:
    void Finish() { Complete(); }
  };
  auto op = std::make_shared<Op>();
  auto r = [](bool* flag, std::shared_ptr<Op> op, std::vector<std::string>* s) -> Routine {
    co_await WaitUntil([flag] { return *flag; });
    s->push_back("until");
    co_await WaitWhile([flag] { return *flag; });
    s->push_back("while");
    co_await op;
    s->push_back("op");
  };
  MakeHost()->StartCoroutine(r(&flag, op, &steps));
  app.RunFrames(3);
  EXPECT_TRUE(steps.empty());
  flag = true;
  app.RunFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"until"}));
  flag = false;
  app.RunFrames(2);
  EXPECT_EQ(steps.size(), 2u);
  op->Finish();
  app.RunFrame();
  EXPECT_EQ(steps.back(), "op");
}

TEST(Routines, ManualDriverSeesYieldedValuesAndExceptions) {
  engine::testing::HeadlessEngine app;
  auto progress = []() -> Routine {
    co_yield 0.25f;
    co_yield std::string("half");
    co_await WaitForSeconds(1000);  // a manual driver steps past waits
    co_yield 1.0f;
  };
  Routine r = progress();
  ASSERT_TRUE(r.Step());
  EXPECT_FLOAT_EQ(std::any_cast<float>(r.Current()), 0.25f);
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(std::any_cast<std::string>(r.Current()), "half");
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.Waiting().kind, WaitCondition::Kind::Seconds);
  ASSERT_TRUE(r.Step());
  EXPECT_FLOAT_EQ(std::any_cast<float>(r.Current()), 1.0f);
  EXPECT_FALSE(r.Step());

  auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("bad data");
  };
  Routine f = failing();
  EXPECT_TRUE(f.Step());
  EXPECT_THROW(f.Step(), std::runtime_error);
}

TEST(Routines, ThrowingRoutineIsLoggedWithItsHost) {
  engine::testing::HeadlessEngine app;
  auto r = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("lost file");
  };
  MakeHost()->StartCoroutine(r());
  app.RunFrames(2);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Host.Coroutine: lost file"), 1);
}

TEST(Routines, StopCoroutineEndsOnlyThatRoutine) {
  engine::testing::HeadlessEngine app;
  int a = 0, b = 0;
  auto tick = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  Host* host = MakeHost();
  RoutineHandle ha = host->StartCoroutine(tick(&a));
  host->StartCoroutine(tick(&b));
  app.RunFrames(2);
  host->StopCoroutine(ha);
  app.RunFrames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  host->StopAllCoroutines();
  app.RunFrames(2);
  EXPECT_EQ(b, 4);
}

TEST(Routines, FixedUpdateAndEndOfFrameWaits) {
  engine::testing::HeadlessEngine app;
  std::vector<std::string> order;
  auto* probe = GameObject::New("Probe")->AddComponent<Probe>();
  probe->order = &order;
  auto r = [](std::vector<std::string>* o) -> Routine {
    co_await WaitForEndOfFrame{};
    o->push_back("endOfFrame");
    co_await WaitForFixedUpdate{};
    o->push_back("fixed");
  };
  app.RunFrame();
  order.clear();
  probe->StartCoroutine(r(&order));
  app.RunFrames(3);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "late");
  EXPECT_EQ(order[1], "endOfFrame");
  EXPECT_NE(std::find(order.begin(), order.end(), "fixed"), order.end());
}
