// The handles callback lists give out: the callback ends with its handle,
// a handle outliving its list does nothing, a copy holds nothing, and a
// handle reset while its list runs is safe and stops its callback.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/core/World.h"

namespace {

using engine::Subscription;

// One kind of callback list, seen the same way: add a callback, run the
// list, end the list.
struct Publisher {
  std::string name;
  std::function<Subscription(std::function<void()>)> add;
  std::function<void()> fire;
  std::function<void()> end;
  // Whether a callback removed while the list runs is skipped in that run
  // (pause listeners run from a copy taken as the send starts).
  bool skipsRemovedAtOnce = true;
};

// The kinds under test, each over state of its own.
struct EventList {
  std::unique_ptr<engine::Event<>> event = std::make_unique<engine::Event<>>();
  Publisher As() {
    return {"event", [this](std::function<void()> cb) { return event->Add(std::move(cb)); },
            [this] { if (event) event->Invoke(); }, [this] { event.reset(); }};
  }
};
struct StageHooks {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  Publisher As() {
    return {"stage hook",
            [this](std::function<void()> cb) { return world->AddStageHook(engine::FrameStage::Draw, std::move(cb)); },
            [this] { if (world) world->RunFrame(1.0 / 60); }, [this] { world.reset(); }};
  }
};
struct PauseListeners {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  Publisher As() {
    return {"pause listener",
            [this](std::function<void()> cb) {
              return world->AddApplicationPauseListener([cb = std::move(cb)](bool) { cb(); });
            },
            [this] { if (world) world->SendApplicationPause(true); }, [this] { world.reset(); }, false};
  }
};

// A component holding a handle, cloned by copy as components are.
struct Holder {
  Subscription handle;
};

using Case = std::function<void(Publisher&)>;

void OwnerFirst(Publisher& list) {
  int runs = 0;
  auto owner = std::make_unique<Holder>();
  owner->handle = list.add([&] { ++runs; });
  EXPECT_TRUE(owner->handle.active());
  list.fire();
  EXPECT_EQ(runs, 1);
  owner.reset();  // the owner goes: its callback ends with it
  list.fire();
  EXPECT_EQ(runs, 1);
}

void PublisherFirst(Publisher& list) {
  int runs = 0;
  Holder owner;
  owner.handle = list.add([&] { ++runs; });
  list.end();
  EXPECT_FALSE(owner.handle.active());
  owner.handle.reset();  // reaches nothing (the sanitize build would see it)
  owner.handle.reset();
  EXPECT_EQ(runs, 0);
}

void CopyIsEmpty(Publisher& list) {
  int runs = 0;
  Holder original;
  original.handle = list.add([&] { ++runs; });
  {
    Holder clone = original;  // Clone is a copy construction
    EXPECT_FALSE(clone.handle.active());
    Holder assigned;
    assigned.handle = list.add([&] { runs += 100; });
    assigned = original;  // assigning a copy drops what the handle held
    EXPECT_FALSE(assigned.handle.active());
  }
  list.fire();
  EXPECT_EQ(runs, 1) << "the copies' end left the original's callback";
  Subscription moved = std::move(original.handle);
  EXPECT_FALSE(original.handle.active());
  list.fire();
  EXPECT_EQ(runs, 2) << "a move hands the callback on";
  moved.reset();
  list.fire();
  EXPECT_EQ(runs, 2);
}

void ResetDuringInvoke(Publisher& list) {
  std::vector<std::string> ran;
  Subscription first, second, third;
  first = list.add([&] {
    ran.push_back("first");
    first.reset();   // itself, while it runs
    second.reset();  // and one that has not run yet
  });
  second = list.add([&] { ran.push_back("second"); });
  third = list.add([&] { ran.push_back("third"); });
  list.fire();
  if (list.skipsRemovedAtOnce) {
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  } else {
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  }
  ran.clear();
  list.fire();
  EXPECT_EQ(ran, (std::vector<std::string>{"third"}));
}

TEST(Subscription, EndsWithItsOwnerIsInertAfterItsListAndIsEmptyWhenCopied) {
  const std::vector<std::pair<std::string, Case>> cases = {
      {"owner first", OwnerFirst},
      {"publisher first", PublisherFirst},
      {"copy", CopyIsEmpty},
      {"reset during an invoke", ResetDuringInvoke},
  };
  for (const auto& [what, run] : cases) {
    {
      EventList event;
      Publisher list = event.As();
      SCOPED_TRACE(list.name + ": " + what);
      run(list);
    }
    {
      StageHooks hooks;
      Publisher list = hooks.As();
      SCOPED_TRACE(list.name + ": " + what);
      run(list);
    }
    {
      PauseListeners listeners;
      Publisher list = listeners.As();
      SCOPED_TRACE(list.name + ": " + what);
      run(list);
    }
  }
}

TEST(Subscription, ACopiedEventKeepsItsCallbacksButTheHandlesStayWithTheOriginal) {
  engine::Event<int> event;
  std::vector<int> seen;
  Subscription handle = event.Add([&](int n) { seen.push_back(n); });
  engine::Event<int> copy = event;
  handle.reset();
  event.Invoke(1);
  copy.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(event.size(), 0u);
  EXPECT_EQ(copy.size(), 1u);

  // A moved event keeps its handles.
  Subscription kept = copy.Add([&](int n) { seen.push_back(10 * n); });
  engine::Event<int> moved = std::move(copy);
  kept.reset();
  moved.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

}  // namespace
