// Lifecycle order, activation, destruction timing and hook failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// Every hook appends "<id>.<Hook>" to a shared journal.
struct Journal {
  // All recorders of a test share this one list, so positions in it give the order of calls across
  // components.
  std::vector<std::string> entries;
  // Keeps the entries that end in hook, in call order, so "Start" picks "a.Start". The size test
  // comes first because the subtraction is unsigned and would wrap for an entry shorter than hook.
  std::vector<std::string> Only(const std::string& hook) const {
    std::vector<std::string> out;
    for (auto& e : entries)
      if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0) out.push_back(e);
    return out;
  }
};

class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  Recorder(Journal* j, std::string id) : journal(j), id(std::move(id)) {}
  // Borrowed, not owned: every hook writes to it, OnDestroy included, so the journal has to
  // outlive the component.
  Journal* journal;
  std::string id;
  bool throwInUpdate = false;
  void Note(const char* hook) { journal->entries.push_back(id + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so an Update that fails still leaves its entry.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Destroys its target in Update and notes whether the Ref still read alive right after.
class Destroyer : public Component {
  ENGINE_COMPONENT(Destroyer)
 public:
  Ref<GameObject> target;
  bool seenAliveAfterDestroy = false;
  void Update() override {
    // Update comes again in later frames; with the target reset it returns here, and the flag
    // keeps what the first pass saw.
    if (!target) return;
    Destroy(target.get());
    // Read before the reset below, which would empty the Ref whatever Destroy had done.
    seenAliveAfterDestroy = static_cast<bool>(target);
    target.reset();
  }
};

// First position of e in the journal, or -1 when it was not written; -1 compares less than any
// real position.
int IndexOf(const Journal& j, const std::string& e) {
  for (size_t i = 0; i < j.entries.size(); ++i)
    if (j.entries[i] == e) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(Lifecycle, BuiltTreeRunsAwakeAndOnEnableInCreationOrderBeforeAnyStart) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  app.world().BuildWithHooksHeld([&] {
    auto* a = GameObject::New("A");
    a->AddComponent<Recorder>(&j, "a");
    auto* b = GameObject::New("B", a->transform());
    b->AddComponent<Recorder>(&j, "b");
    a->AddComponent<Recorder>(&j, "a2");
    EXPECT_TRUE(j.entries.empty()) << "hooks must wait until the tree is built";
    return a;
  });
  // Checked before any frame: the held hooks have run by the time the build call returns. The
  // order is that of adding components, not object by object, so a2 follows b though it sits on A.
  EXPECT_EQ(j.entries, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a2.Awake", "a2.OnEnable"}));
  app.RunFrame();
  EXPECT_EQ(j.Only("Start"), (std::vector<std::string>{"a.Start", "b.Start", "a2.Start"}));
  for (const char* id : {"a", "b", "a2"})
    EXPECT_LT(IndexOf(j, std::string(id) + ".Start"), IndexOf(j, std::string(id) + ".Update"));
}

TEST(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  auto* go = app.world().BuildWithHooksHeld([&] {
    auto* g = GameObject::New("Sleeper");
    g->AddComponent<Recorder>(&j, "s");
    // Switched off inside the build, before the held hooks are let go, so they find the object
    // inactive.
    g->SetActive(false);
    return g;
  });
  app.RunFrames(3);
  EXPECT_TRUE(j.entries.empty());
  go->SetActive(true);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  app.RunFrame();
  EXPECT_EQ(j.entries.back(), "s.Update");
}

TEST(Lifecycle, DeactivatingParentDisablesEverythingBelowAndStopsTheirRoutines) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  auto* parent = GameObject::New("Parent");
  auto* child = GameObject::New("Child", parent->transform());
  auto* grandchild = GameObject::New("Grandchild", child->transform());
  parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  auto* g = grandchild->AddComponent<Recorder>(&j, "g");
  int ticks = 0;
  // The count goes in as a parameter, which is copied into the coroutine's frame; a lambda's
  // captures stay in the lambda object instead.
  auto counter = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_await NextFrame{};
    }
  };
  g->StartCoroutine(counter(&ticks));
  app.RunFrames(2);
  // Taken as a measured value, so the checks below do not depend on how many steps two frames
  // give.
  int before = ticks;
  // Drops the hooks from the setup, so the counts at the end cover just the switch off and on.
  j.entries.clear();

  parent->SetActive(false);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  // The parent's own flag is what changed; the grandchild's stays true while its state in the
  // hierarchy turns false.
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeSelf());
  app.RunFrames(3);
  EXPECT_EQ(ticks, before) << "routines hosted below an inactive parent must end";

  parent->SetActive(true);
  app.RunFrames(3);
  EXPECT_EQ(ticks, before) << "a stopped routine does not come back with the object";
  EXPECT_EQ(j.Only("OnEnable").size(), 3u);
  EXPECT_EQ(j.Only("Awake").size(), 0u) << "Awake runs once per component";
}

TEST(Lifecycle, RefReadsEmptyAfterTheEndOfFrameSweepNotBefore) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  auto* go = GameObject::New("Doomed");
  auto* child = GameObject::New("Child", go->transform());
  Ref<GameObject> ref(go);
  Ref<Recorder> childComp(child->AddComponent<Recorder>(&j, "c"));

  auto* d = GameObject::New("Destroyer")->AddComponent<Destroyer>();
  // A copy of the Ref: the reset in Destroyer empties that copy alone, so ref reads empty below
  // because the object is gone.
  d->target = ref;
  app.RunFrame();  // Start runs, then Update destroys
  EXPECT_TRUE(d->seenAliveAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childComp);
  EXPECT_GE(IndexOf(j, "c.OnDestroy"), 0);
  EXPECT_LT(IndexOf(j, "c.OnDisable"), IndexOf(j, "c.OnDestroy"));
}

TEST(Lifecycle, DestroyImmediateEmptiesRefsAtOnce) {
  engine::testing::HeadlessEngine app;
  auto* go = GameObject::New("Now");
  Ref<GameObject> ref(go);
  DestroyImmediate(go);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, ExceptionInOneUpdateIsLoggedAndTheNextComponentStillUpdates) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  auto* go = GameObject::New("Faulty");
  go->AddComponent<Recorder>(&j, "bad")->throwInUpdate = true;
  go->AddComponent<Recorder>(&j, "good");
  app.RunFrames(2);
  // The second pair shows that a component that threw is updated again in the next frame.
  EXPECT_EQ(j.Only("Update"), (std::vector<std::string>{"bad.Update", "good.Update", "bad.Update", "good.Update"}));
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Recorder.Update: boom"), 2);
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNotStartUntilEnabled) {
  Journal j;  // outlives the engine, whose teardown still calls hooks
  engine::testing::HeadlessEngine app;
  auto* r = app.world().BuildWithHooksHeld([&] {
    auto* c = GameObject::New("Off")->AddComponent<Recorder>(&j, "r");
    // Disables the component alone; its object stays active, which is enough for Awake.
    c->set_enabled(false);
    return c;
  });
  app.RunFrames(2);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"r.Awake"}));
  r->set_enabled(true);
  app.RunFrame();
  EXPECT_EQ(j.entries, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}
