/*
 * Checks the order, lifetime and copying rules of an event that holds two lists of listeners:
 * persistent ones, which have a name and a target and are copied with the event's owner, and
 * run-time ones added by code. Most tests add listeners that record their calls, invoke the event,
 * and compare the record. The harder cases change the lists, throw, or destroy the owner while
 * Invoke is still running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/EventAction.h"

using namespace engine;

namespace {

// A listener target that counts its calls and keeps the last argument it was given.
class Counter : public Component {
  ENGINE_COMPONENT(Counter)

 public:
  int hits = 0;
  std::string last;
  void Hit() { ++hits; }
  void Named(std::string s) { last = std::move(s); ++hits; }
};

class Holder : public Component {
  ENGINE_COMPONENT(Holder)

 public:
  EventAction<> onFire;
  // When the owner is cloned, this points the copied listeners at the copied targets. Without it
  // the clone's event would go on calling the original's.
  void RemapReferences(const CloneMap& map) override { onFire.RemapReferences(map); }
};

// The run-time listener is added first yet runs second, so the kind of listener decides before the
// order of adding does.
TEST(EventActionTest, PersistentListenersRunFirstThenRunTimeOnesInOrder) {
  World world;
  auto* c = GameObject::New("c")->AddComponent<Counter>();
  std::vector<std::string> order;
  EventAction<int> ev;
  ev.AddListener([&](int v) { order.push_back("run-time " + std::to_string(v)); });
  ev.AddPersistentListener("Counter.Hit", c, [&](Object* t, int v) {
    static_cast<Counter*>(t)->Hit();
    order.push_back("persistent " + std::to_string(v));
  });
  ev.Invoke(7);
  EXPECT_EQ(order, (std::vector<std::string>{"persistent 7", "run-time 7"}));
  EXPECT_EQ(c->hits, 1);
}

TEST(EventActionTest, RemoveAllListenersKeepsPersistentOnesAndRemoveListenerTakesOne) {
  World world;
  auto* c = GameObject::New("c")->AddComponent<Counter>();
  EventAction<> ev;
  ev.AddPersistentListener("Counter.Hit", c, &Counter::Hit);
  int a = 0, b = 0;
  int idA = ev.AddListener([&] { ++a; });
  ev.AddListener([&] { ++b; });
  // Removal goes by the id that AddListener returned, since two lambdas cannot be compared.
  ev.RemoveListener(idA);
  ev.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  ev.RemoveAllListeners();
  ev.Invoke();
  EXPECT_EQ(b, 1);
  // Both invokes reached the persistent listener: RemoveAllListeners clears the run-time list
  // only.
  EXPECT_EQ(c->hits, 2);
  EXPECT_EQ(ev.GetPersistentEventCount(), 1);
  EXPECT_EQ(ev.listenerCount(), 0u);
}

TEST(EventActionTest, BoundArgumentAndDeadTargetIsSkipped) {
  World world;
  GameObject* go = GameObject::New("c");
  auto* c = go->AddComponent<Counter>();
  EventAction<> ev;
  // The string is stored with the listener and passed on each call, so an event without arguments
  // can call a method that takes one.
  ev.AddPersistentListener("Counter.Named", c, &Counter::Named, std::string("home"));
  ev.Invoke();
  EXPECT_EQ(c->last, "home");
  DestroyImmediate(go);
  ev.Invoke();  // must not touch the deleted target
  // The listener of the destroyed target is skipped but not removed, so the count stays at 1.
  EXPECT_EQ(ev.GetPersistentEventCount(), 1);
}

TEST(EventActionTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  World world;
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](const LogLine& l) {
    if (l.level == LogLevel::Error) errors.push_back(l.text);
  });
  EventAction<> ev;
  int after = 0;
  ev.AddListener([] { throw std::runtime_error("boom"); });
  ev.AddListener([&] { ++after; });
  ev.Invoke();
  // The sink writes to a local vector, so it has to go before the test ends, even when a check
  // below fails.
  Log::RemoveSink(sink);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(EventActionTest, ListenerRemovedDuringInvokeAndAddedDuringInvoke) {
  EventAction<> ev;
  int first = 0, second = 0, added = 0;
  int idSecond = 0;
  ev.AddListener([&] {
    ++first;
    // The id is captured by reference because it is only known after this listener has been added.
    // A run-time listener removed here is skipped in the same Invoke, and removing it again in the
    // next one does nothing.
    ev.RemoveListener(idSecond);
    ev.AddListener([&] { ++added; });
  });
  idSecond = ev.AddListener([&] { ++second; });
  ev.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(added, 0);  // from the next invoke on
  ev.Invoke();
  // The second Invoke adds another copy, but only the one from the first Invoke runs in it.
  EXPECT_EQ(added, 1);
}

// Run-time and persistent listeners alike: the one that destroys the
// event's owner is the last to run.
TEST(EventActionTest, ListenerThatDestroysTheOwnerEndsTheInvoke) {
  for (const bool persistent : {false, true}) {
    World world;
    GameObject* panel = GameObject::New("panel");
    auto* holder = panel->AddComponent<Holder>();
    int later = 0;
    if (persistent) {
      // A null target given on purpose still runs, unlike a target that has been destroyed. The
      // panel holds the event, so this listener deletes the very event being invoked, and Invoke
      // must not touch its lists afterwards.
      holder->onFire.AddPersistentListener("close", nullptr, [panel](Object*) { DestroyImmediate(panel); });
      holder->onFire.AddPersistentListener("after", nullptr, [&](Object*) { ++later; });
    } else {
      holder->onFire.AddListener([panel] { DestroyImmediate(panel); });
      holder->onFire.AddListener([&] { ++later; });
    }
    holder->onFire.Invoke();
    EXPECT_EQ(later, 0) << (persistent ? "persistent" : "run-time");
  }
}

TEST(EventActionTest, InstantiateCopiesPersistentListenersOntoTheCopiedTarget) {
  World world;
  GameObject* root = GameObject::New("root");
  GameObject* child = GameObject::New("child", root->transform());
  auto* counter = child->AddComponent<Counter>();
  auto* holder = root->AddComponent<Holder>();
  holder->onFire.AddPersistentListener("Counter.Hit", counter, &Counter::Hit);
  int runTime = 0;
  holder->onFire.AddListener([&] { ++runTime; });

  GameObject* copy = Instantiate(*root);
  auto* copyHolder = copy->GetComponent<Holder>();
  // The counter sits on a child, so the copy's listener has to be matched to the object in the
  // same place in the copied tree.
  auto* copyCounter = copy->transform()->GetChild(0)->gameObject()->GetComponent<Counter>();
  copyHolder->onFire.Invoke();
  EXPECT_EQ(copyCounter->hits, 1);
  EXPECT_EQ(counter->hits, 0);
  EXPECT_EQ(runTime, 0);  // run-time listeners belong to the original
}

// The lists as they stood when Invoke began run to the end, whatever a
// listener changes; the changes hold from the next Invoke on.
TEST(EventActionTest, PersistentListenersChangedDuringInvokeTakeEffectFromTheNextOne) {
  EventAction<> ev;
  std::vector<std::string> calls;
  bool changed = false;
  ev.AddPersistentListener("first", nullptr, [&](Object*) {
    calls.push_back("first");
    if (changed) return;
    changed = true;
    // Index 1 is "second". It still runs in this Invoke and is gone in the next, where "added"
    // takes its place.
    ev.RemovePersistentListener(1);
    ev.AddPersistentListener("added", nullptr, [&](Object*) { calls.push_back("added"); });
  });
  ev.AddPersistentListener("second", nullptr, [&](Object*) { calls.push_back("second"); });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventActionTest, CopiesShareListenersUntilOneChanges) {
  EventAction<> original;
  int hits = 0;
  original.AddPersistentListener("hit", nullptr, [&](Object*) { ++hits; });
  EventAction<> copy = original;
  // The copy now has two listeners, adding 1 and 10. Removing the original's only one must leave
  // the copy alone, so the copy gives 11 and the original adds nothing.
  copy.AddPersistentListener("hit again", nullptr, [&](Object*) { hits += 10; });
  original.RemovePersistentListener(0);
  EXPECT_EQ(original.GetPersistentEventCount(), 0);
  ASSERT_EQ(copy.GetPersistentEventCount(), 2);
  copy.Invoke();
  EXPECT_EQ(hits, 11);
  original.Invoke();
  EXPECT_EQ(hits, 11);
}

}  // namespace
