// Scene loading: held activation, switch-point teardown, failures, replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// Scene builders create the markers, so they reach the running test's journal through this
// pointer. It is null outside a test, and hooks then record nothing.
std::vector<std::string>* g_journal = nullptr;

// Writes its id and the hook's name to the journal, for example "new.Awake", so tests can compare
// the order of lifecycle calls across a scene switch.
class Marker : public Component {
  ENGINE_COMPONENT(Marker)
 public:
  explicit Marker(std::string id) : id(std::move(id)) {}
  std::string id;
  void Awake() override { Note(".Awake"); }
  void OnDisable() override { Note(".OnDisable"); }
  void OnDestroy() override { Note(".OnDestroy"); }
  // The fixture's world outlives its journal: teardown is not recorded.
  void Note(const char* hook) {
    if (g_journal) g_journal->push_back(id + hook);
  }
};

// Members are destroyed in reverse order, so the journal goes before the app. TearDown runs before
// both and clears the pointer, so hooks fired while the world ends do not touch a dead vector.
class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal = &journal;
    // Leaves one object that belongs to the scene and one that outlives it, so a later switch can
    // show both fates.
    SceneRegistry::Register("First", [] {
      GameObject::New("Resident")->AddComponent<Marker>("resident");
      auto* kept = GameObject::New("Keeper");
      kept->AddComponent<Marker>("kept");
      DontDestroyOnLoad(kept);
    });
    SceneRegistry::Register("Second", [] { GameObject::New("Newcomer")->AddComponent<Marker>("new"); });
    SceneRegistry::Register("Third", [] { GameObject::New("Third"); });
  }
  void TearDown() override { g_journal = nullptr; }
  // Made before SetUp registers: registrations belong to the current world.
  engine::testing::HeadlessEngine app;
  std::vector<std::string> journal;
};

bool Has(const std::vector<std::string>& v, const std::string& e) { return std::find(v.begin(), v.end(), e) != v.end(); }

}  // namespace

TEST_F(ScenesTest, HeldAsyncLoadWaitsAtPointNineThenSwitchesWhenAllowed) {
  ASSERT_TRUE(app.LoadScene("First"));
  app.RunFrame();
  auto op = SceneManager::LoadSceneAsync("Second");
  op->allowSceneActivation = false;
  // Far more frames than the load needs, to show that it is the hold that stops it. Progress rests
  // at 0.9 and the old scene stays active.
  app.RunFrames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "First");

  std::string loadedName;
  // The subscription is held in a local so that it is still alive when the switch happens.
  const engine::Subscription listening = SceneManager::AddSceneLoaded([&](Scene& s) { loadedName = s.name(); });
  // Drops the entries from loading First, so the comparison below sees only the switch.
  journal.clear();
  op->allowSceneActivation = true;
  app.RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "Second");
  EXPECT_EQ(loadedName, "Second");
  // The old scene is torn down completely before the new one wakes. Nothing from "kept" appears,
  // so the kept object is neither disabled nor destroyed on the way.
  EXPECT_EQ(journal, (std::vector<std::string>{"resident.OnDisable", "resident.OnDestroy", "new.Awake"}));
  EXPECT_NE(Find("Keeper"), nullptr) << "kept objects survive the switch";
  EXPECT_EQ(Find("Resident"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneCompletesAsFailedWithOneErrorLine) {
  app.LoadScene("First");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // The failure is known at once, with no frame run, so code that waits on the operation does not
  // hang.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
  app.RunFrames(2);
  // A failed load leaves the current scene in place.
  EXPECT_EQ(SceneManager::activeSceneName(), "First");
}

TEST_F(ScenesTest, TwoLoadsInARowLeaveOneActiveScene) {
  app.LoadScene("First");
  auto held = SceneManager::LoadSceneAsync("Second");
  // The hold keeps Second pending, so the next load has something to replace.
  held->allowSceneActivation = false;
  app.RunFrame();
  SceneManager::LoadScene("Third");
  // Checked before any frame runs: the replaced load is finished off inside the LoadScene call,
  // while the switch to Third gets its frames below.
  EXPECT_TRUE(held->isDone()) << "a replaced load completes so nothing waits on it";
  EXPECT_TRUE(held->failed());
  app.RunFrames(2);
  EXPECT_EQ(SceneManager::activeSceneName(), "Third");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // The builder of the replaced scene must not have made its objects, not even for a moment.
  EXPECT_FALSE(Has(journal, "new.Awake"));
}

TEST_F(ScenesTest, ObjectsMadeInAnEarlierSceneGoWithItButRoutinesOnKeptObjectsGoOn) {
  app.LoadScene("First");
  int ticks = 0;
  // The counter is passed as a parameter and not captured. A coroutine copies its parameters into
  // its own frame, whereas captures live in the lambda object and would have to outlive the
  // routine.
  auto tick = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  // Started on the kept object, so the routine's owner survives the switch to Second.
  Find("Keeper")->GetComponent<Marker>()->StartCoroutine(tick(&ticks));
  SceneManager::LoadScene("Second");
  app.RunFrames(3);
  // Three frames are run and two ticks are enough, which leaves room for one frame spent on
  // starting the routine or on the switch.
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}

// Registrations belong to the world they were made in: the next world
// starts without them, so a scene or template one test (or one run)
// registered cannot stand in for another's.
TEST(SceneRegistrations, EndWithTheirWorld) {
  {
    engine::testing::HeadlessEngine first;
    SceneRegistry::Register("OnlyInTheFirstWorld", [] { GameObject::New("Early"); });
    Template::Register("Prefabs/OnlyInTheFirstWorld", [](Transform* parent) { return GameObject::New("Early", parent); });
    ASSERT_TRUE(first.LoadScene("OnlyInTheFirstWorld"));
  }
  // Made after the first world has ended with its block, so anything found here would have leaked
  // from one world to the next.
  engine::testing::HeadlessEngine second;
  EXPECT_FALSE(SceneRegistry::Has("OnlyInTheFirstWorld"));
  EXPECT_TRUE(SceneRegistry::Names().empty());
  EXPECT_EQ(Template::Find("Prefabs/OnlyInTheFirstWorld"), nullptr);
  EXPECT_TRUE(Template::RegisteredPaths().empty());
  EXPECT_FALSE(second.LoadScene("OnlyInTheFirstWorld"));
  // Counts only errors containing this text, so the message has to name the scene that was asked
  // for.
  EXPECT_EQ(second.logs().Count(LogLevel::Error, "'OnlyInTheFirstWorld' couldn't be loaded"), 1);

  SceneRegistry::Register("OnlyInTheFirstWorld", [] { GameObject::New("Late"); });
  ASSERT_TRUE(second.LoadScene("OnlyInTheFirstWorld")) << "the name is free for this world";
  // The first world's builder made "Early". Finding "Late" shows that the new builder ran.
  EXPECT_NE(Find("Late"), nullptr);
}
