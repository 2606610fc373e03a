// Frame-stepped routines: start, waits, nesting, values and teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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

// Records when LateUpdate runs, as a mark to order other events against. The order pointer must be
// set before the first frame, because LateUpdate dereferences it without a check.
class Probe : public Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::vector<std::string>* order = nullptr;
  void LateUpdate() override { order->push_back("late"); }
};

// Object and component are both called Host, which is why the log texts expected below read
// "Host.Coroutine" and "Host on 'Host'".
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
  // State goes in through parameters, which are copied into the coroutine frame. A lambda's
  // captures stay in the lambda object instead, and a routine that outlived it would read them
  // after they were gone. The other routine lambdas here take their state the same way.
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
  // -1 stands for "has not resumed". Both routines note the unscaled clock, which keeps running
  // while the time scale is 0, so the two results can be compared.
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
  // The realtime wait has 2 s left and ends during this stretch, at 4 s. The scaled wait also has
  // 2 s left but gets no nearer to its end until the scale is 1 again.
  app.RunFor(10);
  Time::set_timeScale(1);
  app.RunFor(3);
  EXPECT_NEAR(realDone, 4.0, 1.0 / 60 + 1e-6);
  // 2 s before the pause + 2 s after it = 4 s of game time, 14 s of real time.
  EXPECT_NEAR(scaledDone, 14.0, 1.0 / 60 + 1e-6);
  // Game time counts 2 s, then nothing for the 10 s pause, then 3 s.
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
  // The guard is already alive because StartCoroutine ran the body up to its wait.
  EXPECT_EQ(live, 1);
  Destroy(host->gameObject());
  app.RunFrames(2);
  EXPECT_EQ(live, 0);
  // The guard went away because the suspended routine was destroyed, not because it was run on to
  // its end.
  EXPECT_FALSE(resumed);
}

TEST(Routines, NestedRoutineParentResumesInTheFrameTheChildEnds) {
  engine::testing::HeadlessEngine app;
  int64_t childEnd = -1, parentResume = -1;
  // Static members of a local struct can call each other by name, which lambdas without captures
  // could not do.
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
  // Without this check the comparison below would also pass if neither routine got to its end,
  // since both values start at -1.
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
  // The shared_ptr is taken by value, so the routine holds its own reference to the operation
  // while it waits.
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
  // The next step passes WaitUntil and comes at once to WaitWhile, which holds because the flag is
  // still true. That is why just "until" is logged after this frame.
  flag = true;
  app.RunFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"until"}));
  flag = false;
  app.RunFrames(2);
  // The second frame adds nothing: the routine now waits for the operation, which is not finished
  // yet.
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
  // Step runs the routine to its next yield or wait and returns true, or returns false once the
  // body has ended. Here that makes five calls: 0.25, "half", the wait, 1.0 and the end.
  ASSERT_TRUE(r.Step());
  // any_cast needs the exact type that was yielded and throws for another one, so the 0.25f must
  // be read as a float.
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
  // Driven by hand, the exception leaves through Step to the caller; under the scheduler it
  // becomes a log line, as ThrowingRoutineIsLoggedWithItsHost shows.
  EXPECT_THROW(f.Step(), std::runtime_error);
}

// A routine that watches what its child yields: values come back one at a
// time, the child's waits hold the caller, values of a routine the child
// awaits come back too, and values the caller yields still reach the driver.
TEST(Routines, NextYieldHandsTheCallerEachValueOfItsChild) {
  engine::testing::HeadlessEngine app;
  struct Chain {
    static Routine Grandchild() {
      co_await NextFrame{};
      co_yield std::string("deep");
    }
    static Routine Child(std::vector<std::string>* log) {
      co_yield 1;
      co_await WaitForSeconds(0.5f);
      log->push_back("child waited until " + std::to_string(Time::frameCount()));
      // Awaited directly, without NextYield, yet its "deep" still reaches Parent as one of this
      // routine's values.
      co_await Grandchild();
      co_yield 2;
    }
    static Routine Parent(std::vector<std::string>* log) {
      Routine child = Child(log);
      // The result is empty once the child has ended, which ends the loop.
      while (auto item = co_await child.NextYield()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a value
        // can be tried as int and then as string.
        if (auto* n = std::any_cast<int>(&*item)) log->push_back("int " + std::to_string(*n));
        if (auto* t = std::any_cast<std::string>(&*item)) log->push_back("text " + *t);
        co_yield *item;  // on to the driver
      }
      log->push_back("child ended at " + std::to_string(Time::frameCount()));
    }
  };
  std::vector<std::string> log;
  Routine parent = Chain::Parent(&log);
  std::vector<std::string> driverSaw;
  while (parent.Step()) {
    const std::any& item = parent.Current();
    // Step also stops at the waits of Child and Grandchild, where Current holds no value. Skipping
    // those leaves the three values that Parent passed on.
    if (item.has_value()) driverSaw.push_back(std::any_cast<int>(&item) ? "int" : "text");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"int 1", "child waited until 0", "text deep", "int 2",
                                           "child ended at 0"}))
      << "manual driving steps past waits in the same frame";
  EXPECT_EQ(driverSaw, (std::vector<std::string>{"int", "text", "int"}));

  // Driven by the scheduler, the child's wait holds the caller for its time.
  log.clear();
  // The earlier parent has run to its end, so a new chain is made for the scheduler.
  MakeHost()->StartCoroutine(Chain::Parent(&log));
  app.RunFor(1);
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "int 1");
  // The yield of 1 holds the chain until frame 1, where the wait begins; 0.5 s at 60 frames per
  // second is 30 frames, which gives 31.
  EXPECT_EQ(log[1], "child waited until 31") << "0.5 s after the first frame";
}

TEST(Routines, NextYieldEndsWithTheChildAndPassesItsExceptionOn) {
  engine::testing::HeadlessEngine app;
  struct Chain {
    // Ends without yielding, so the first NextYield is already empty and the loop body in Parent
    // does not run.
    static Routine Empty() { co_return; }
    static Routine Failing() {
      co_yield 1;
      throw std::runtime_error("bad data");
    }
    static Routine Parent(int* values, bool* caught) {
      Routine empty = Empty();
      while (co_await empty.NextYield()) ++*values;
      Routine failing = Failing();
      // The child's exception comes out of the co_await in the caller, so an ordinary try block
      // around the loop catches it.
      try {
        while (co_await failing.NextYield()) ++*values;
      } catch (const std::runtime_error&) {
        *caught = true;
      }
    }
  };
  int values = 0;
  bool caught = false;
  Routine parent = Chain::Parent(&values, &caught);
  while (parent.Step()) {
  }
  // None from Empty and one from Failing, whose value is delivered before its exception.
  EXPECT_EQ(values, 1);
  EXPECT_TRUE(caught);
}

TEST(Routines, AnAbandonedChildIsDestroyedWithItsCaller) {
  engine::testing::HeadlessEngine app;
  int live = 0;
  struct Chain {
    static Routine Child(int* live) {
      Guard guard(live);
      // The loop has no end, so the guard can be released only by destroying the suspended
      // routine.
      for (;;) co_yield 1;
    }
    static Routine Parent(int* live) {
      // The child is a local of Parent's frame. Destroying the host destroys that frame, and with
      // it the child and the guard inside it.
      Routine child = Child(live);
      co_await child.NextYield();  // takes one value, then waits for ever
      co_await WaitForSeconds(1000);
    }
  };
  Host* host = MakeHost();
  host->StartCoroutine(Chain::Parent(&live));
  app.RunFrame();
  EXPECT_EQ(live, 1);
  Destroy(host->gameObject());
  app.RunFrame();
  EXPECT_EQ(live, 0);
}

TEST(Routines, AHostUnderAnInactiveParentRefusesTheRoutineWithAWarningNamingItsPath) {
  engine::testing::HeadlessEngine app;
  bool ran = false;
  auto r = [](bool* ran) -> Routine {
    *ran = true;
    co_await NextFrame{};
  };
  GameObject* screen = GameObject::New("Screen");
  GameObject* item = GameObject::New("Item", screen->transform());
  Host* host = item->AddComponent<Host>();
  // Only the parent is switched off; Item is inactive through it, and the refusal has to take that
  // into account.
  screen->SetActive(false);
  // Calling r builds the routine without running its body, so ran stays false when the start is
  // refused. The handle that comes back tests as false.
  EXPECT_FALSE(host->StartCoroutine(r(&ran)));
  EXPECT_FALSE(ran);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "routine not started: Screen/Item is inactive"), 1);
  screen->SetActive(true);
  // The refused routine was handed over, so this start is given a new one.
  EXPECT_TRUE(host->StartCoroutine(r(&ran)));
  EXPECT_TRUE(ran);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
}

TEST(Routines, ThrowingRoutineIsLoggedWithItsHost) {
  engine::testing::HeadlessEngine app;
  auto r = []() -> Routine {
    // Waiting first puts the throw into a later frame, where the scheduler is driving the routine,
    // and not inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("lost file");
  };
  MakeHost()->StartCoroutine(r());
  app.RunFrames(2);
  // Two frames ran but one line is logged: the routine is not resumed after it has thrown.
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
  // Each routine counts once per frame: a was stopped after two frames, while b went on for four.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  host->StopAllCoroutines();
  app.RunFrames(2);
  EXPECT_EQ(b, 4);
}

TEST(Routines, ARoutineRunsUntilItEndsIsStoppedOrLosesItsHost) {
  engine::testing::HeadlessEngine app;
  auto twoFrames = []() -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
  };
  auto forever = []() -> Routine {
    for (;;) co_await NextFrame{};
  };
  Host* host = MakeHost();
  // A default handle belongs to no routine and simply counts as not running.
  EXPECT_FALSE(host->IsCoroutineRunning(RoutineHandle()));
  RoutineHandle ending = host->StartCoroutine(twoFrames());
  RoutineHandle stopped = host->StartCoroutine(forever());
  RoutineHandle hosted = host->StartCoroutine(forever());
  app.RunFrame();
  EXPECT_TRUE(host->IsCoroutineRunning(ending));
  host->StopCoroutine(stopped);
  // No frame is run between the stop and this check, so stopping has to take effect at once.
  EXPECT_FALSE(host->IsCoroutineRunning(stopped));
  // The first of the two waits ended in the frame above and the second ends in the next one, so
  // these frames bring the routine to its end.
  app.RunFrames(2);
  EXPECT_FALSE(host->IsCoroutineRunning(ending));
  EXPECT_TRUE(host->IsCoroutineRunning(hosted));
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->IsCoroutineRunning(hosted)) << "ended with its host's object, before the next step";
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
  // One frame runs before the routine starts and its "late" entry is cleared, so the entries
  // checked below come from the frames after the start.
  app.RunFrame();
  order.clear();
  probe->StartCoroutine(r(&order));
  app.RunFrames(3);
  // ASSERT ends the test before the indexing below could go past the end of a short list.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "late");
  EXPECT_EQ(order[1], "endOfFrame");
  // The position of "fixed" is left open, since a fixed step need not fall at the same point of
  // every frame; it just has to come within the three frames.
  EXPECT_NE(std::find(order.begin(), order.end(), "fixed"), order.end());
}

// A wait given a length that is not a finite number of zero or more ends at
// the next frame instead of never (NaN compares false with every time) or
// after an unbounded time, and says which routine was given it.
TEST(Routines, ABadWaitLengthEndsAtTheNextFrameWithOneWarning) {
  struct Case {
    const char* name;
    float seconds;
    bool realtime;
    int warnings;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Zero is the boundary: it is a valid length that also resumes in the next frame, but without a
  // warning. Each kind of bad length is tried on both clocks, because the two waits are separate
  // types.
  const Case cases[] = {
      {"scaled NaN", nan, false, 1},      {"scaled -1", -1, false, 1},     {"scaled +inf", inf, false, 1},
      {"realtime NaN", nan, true, 1},     {"realtime -1", -1, true, 1},    {"realtime +inf", inf, true, 1},
      {"scaled zero is a length", 0, false, 0}, {"realtime zero is a length", 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case starts its log empty, so the counts below belong to this case.
    engine::testing::HeadlessEngine app;
    int64_t resumedAt = -1;
    auto r = [](float seconds, bool realtime, int64_t* at) -> Routine {
      if (realtime) {
        co_await WaitForSecondsRealtime(seconds);
      } else {
        co_await WaitForSeconds(seconds);
      }
      *at = Time::frameCount();
    };
    const int64_t started = Time::frameCount();
    GameObject::New("Fader")->AddComponent<Host>()->StartCoroutine(r(c.seconds, c.realtime, &resumedAt));
    app.RunFrames(3);
    EXPECT_EQ(resumedAt, started + 1) << "resumes in the next frame";
    // The opening bracket is part of the text, so "WaitForSeconds(" does not match a warning about
    // WaitForSecondsRealtime.
    const std::string wait = c.realtime ? "WaitForSecondsRealtime(" : "WaitForSeconds(";
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "Host on 'Fader'.Coroutine: " + wait), c.warnings);
    // The count of all warnings equals the count of matching ones, so the one expected warning is
    // also the only one.
    EXPECT_EQ(app.logs().Count(LogLevel::Warning), c.warnings) << "nothing else warns";
  }
}

// The warning goes with each bad wait, and a nested routine's bad wait is
// reported against the host of the chain it runs in.
TEST(Routines, EachBadWaitOfANestedRoutineWarnsOnce) {
  engine::testing::HeadlessEngine app;
  int rounds = 0;
  auto child = []() -> Routine { co_await WaitForSeconds(std::numeric_limits<float>::quiet_NaN()); };
  // child is a capture and is read through the lambda object, so parent has to stay alive while
  // the routine runs; as a local of the test it does.
  auto parent = [child](int* done) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await child();
      ++*done;
    }
  };
  MakeHost()->StartCoroutine(parent(&rounds));
  // Each bad wait ends one frame later and the parent starts the next child in that same frame, so
  // the rounds finish in frames 1, 2 and 3. The fourth would show a warning too many.
  app.RunFrames(4);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "Host on 'Host'.Coroutine: WaitForSeconds(nan)"), 3);
}
