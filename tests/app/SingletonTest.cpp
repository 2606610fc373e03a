// The two singleton bases over probe types.
#include <gtest/gtest.h>

#include "app/Singleton.h"
#include "app/SingletonComponent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Registers itself on creation (the base's step).
class ProbeManager : public Singleton<ProbeManager> {
  ENGINE_COMPONENT(ProbeManager)
 public:
  // Counts runs of the creation hook, so it stays 0 on an instance that was placed or registered
  // and becomes 1 on one that Instance() made.
  int created = 0;
  ProbeManager* seenFromHook = nullptr;

 protected:
  void OnInstanceCreated() override {
    Singleton::OnInstanceCreated();
    ++created;
    seenFromHook = Instance();  // re-entrant: must not deadlock
  }
};

// Has its own creation step, so it never registers itself.
class PlacedManager : public Singleton<PlacedManager> {
  ENGINE_COMPONENT(PlacedManager)
 public:
  // Replaces the base's Awake and with it the registration, so Instance() can reach a placed
  // object only by searching for it.
  void Awake() override {}
};

class ProbeComponent : public SingletonComponent<ProbeComponent> {
  ENGINE_COMPONENT(ProbeComponent)
 public:
  int setUps = 0;
  void Awake() override {
    // The base step comes first and may mark this component as a duplicate for removal, but it
    // returns normally, so the count below still goes up.
    SingletonComponent::Awake();
    ++setUps;
  }
};

// An unrelated neighbour on the same object, there to show that removing a duplicate singleton
// leaves the other components alone.
class Sidecar : public engine::Component {
  ENGINE_COMPONENT(Sidecar)
};

// Counts info lines that begin with `start`; rfind with position 0 can match only at the beginning
// of the text. Prefixes are enough because the full message goes on with parts that the tests
// check separately or not at all.
int InfoLines(engine::testing::HeadlessEngine& app, const char* start) {
  int n = 0;
  for (auto& l : app.logs().lines())
    if (l.level == LogLevel::Info && l.text.rfind(start, 0) == 0) ++n;
  return n;
}

}  // namespace

TEST(Singleton, FirstReadCreatesKeepsAndHooksOnce) {
  engine::testing::HeadlessEngine app;
  engine::SceneRegistry::Register("SingletonProbeScene", [] { GameObject::New("Filler"); });
  ProbeManager* first = ProbeManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "(singleton) ProbeManager");
  EXPECT_EQ(first->created, 1);
  EXPECT_EQ(first->seenFromHook, first);
  EXPECT_EQ(InfoLines(app, "[Singleton] An instance of ProbeManager is needed in the scene, so '"), 1);
  EXPECT_TRUE(app.logs().Contains("' was created and kept across scene changes."));

  engine::SceneManager::LoadScene("SingletonProbeScene");
  app.RunFrames(2);
  // Clears the creation messages, so the empty log below proves that a later read neither creates
  // nor reports anything.
  app.logs().Clear();
  EXPECT_EQ(ProbeManager::Instance(), first);
  EXPECT_EQ(first->created, 1);
  EXPECT_TRUE(app.logs().lines().empty());
}

// PlacedManager never registers itself, so the first read has to find it in the scene. That read
// also moves it into the kept scene, which is why it must come before the change to "Elsewhere".
TEST(Singleton, OnePlacedInstanceIsUsedAndKept) {
  engine::testing::HeadlessEngine app;
  engine::SceneRegistry::Register("PlacedOne", [] { GameObject::New("Managers")->AddComponent<PlacedManager>(); });
  engine::SceneRegistry::Register("Elsewhere", [] { GameObject::New("Other"); });
  app.LoadScene("PlacedOne");
  PlacedManager* m = PlacedManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Managers");
  EXPECT_EQ(InfoLines(app, "[Singleton] Using instance already created: Managers"), 1);
  engine::SceneManager::LoadScene("Elsewhere");
  app.RunFrames(2);
  EXPECT_EQ(PlacedManager::Instance(), m) << "a found instance is kept across scene changes";
}

TEST(Singleton, TwoPlacedInstancesGiveOneErrorAndStayUnkept) {
  engine::testing::HeadlessEngine app;
  auto* a = GameObject::New("A")->AddComponent<PlacedManager>();
  auto* b = GameObject::New("B")->AddComponent<PlacedManager>();
  PlacedManager* got = PlacedManager::Instance();
  // Which of the two the search returns is left open; the test asks only that the choice stays the
  // same and that the second read adds no further error.
  EXPECT_TRUE(got == a || got == b);
  EXPECT_EQ(PlacedManager::Instance(), got);
  EXPECT_EQ(app.logs().Count(LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                             "Reopening the scene might fix it."),
            1);
  // Unlike a single placed instance, neither of the two is moved to the kept scene, so both go
  // with the scene they were placed in.
  EXPECT_NE(a->gameObject()->scene(), &app.world().keptScene());
  EXPECT_NE(b->gameObject()->scene(), &app.world().keptScene());
}

TEST(Singleton, NewestRegisteringInstanceWinsAndInactiveOnesAreNotFound) {
  engine::testing::HeadlessEngine app;
  auto* older = GameObject::New("Older")->AddComponent<ProbeManager>();
  auto* newer = GameObject::New("Newer")->AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), newer);
  // The sum is 0 only if both counters are, as neither can go below zero.
  EXPECT_EQ(older->created + newer->created, 0) << "found or registered instances get no hook";

  engine::testing::HeadlessEngine fresh;
  auto* sleeper = GameObject::New("Sleeper");
  // Switched off before the component is added, so PlacedManager is never active. The search
  // passes over it and Instance() creates a new object, recognised by its "(singleton)" name.
  sleeper->SetActive(false);
  sleeper->AddComponent<PlacedManager>();
  PlacedManager* m = PlacedManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "(singleton) PlacedManager");
}

TEST(Singleton, DestroyedInstanceIsCreatedAgainWithTheHook) {
  engine::testing::HeadlessEngine app;
  ProbeManager* first = ProbeManager::Instance();
  engine::Destroy(first->gameObject());
  app.RunFrame();
  ProbeManager* second = ProbeManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(engine::Ref<ProbeManager>(second), engine::Ref<ProbeManager>());
  // The hook count tells the new instance from the old one. Comparing addresses would prove
  // nothing, because the new object may be given the memory of the destroyed one.
  EXPECT_EQ(second->created, 1);
}

TEST(SingletonComponentBase, SecondInstanceLosesOnlyItsComponentAndStillSetsUp) {
  engine::testing::HeadlessEngine app;
  ProbeComponent* first = ProbeComponent::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "ProbeComponent");
  EXPECT_EQ(first->gameObject()->scene(), &app.world().keptScene());

  auto* holder = GameObject::New("Later");
  holder->AddComponent<Sidecar>();
  auto* second = holder->AddComponent<ProbeComponent>();
  // Read before the next frame, while the duplicate still exists; its removal takes effect only
  // when the frame runs.
  EXPECT_EQ(second->setUps, 1) << "its own set-up runs after the base's step";
  // A Ref turns false once its component is destroyed, so it can be tested after the frame, when
  // the raw pointer must no longer be used.
  engine::Ref<ProbeComponent> secondRef(second);
  app.RunFrame();
  EXPECT_FALSE(secondRef);
  EXPECT_NE(holder->GetComponent<Sidecar>(), nullptr);
  EXPECT_EQ(ProbeComponent::Instance(), first);
}

// Once quitting has been announced, both bases answer nullptr with one warning per read, two in
// all. Callers that run during shutdown therefore have to check the result of Instance().
TEST(SingletonBases, QuittingGivesNoneAndCreatesNothing) {
  engine::testing::HeadlessEngine app;
  app.world().SendApplicationQuit();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(ProbeComponent::Instance(), nullptr);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning), 2);
  EXPECT_EQ(engine::FindObjectOfType<ProbeManager>(), nullptr);
}
