// The keyed pool registry: when it asks its factory, exact keys, and the
// order in which it gives everything back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "ui/GameObjectPoolRegistry.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Notes each key before deciding whether to make anything, so a request that yields nothing is
// recorded too.
class RecordingFactory : public IPoolObjectFactory {
 public:
  std::vector<std::string> asked;
  bool makeNone = false;
  Ref<GameObject> Create(const std::string& key) override {
    asked.push_back(key);
    if (makeNone) return {};
    GameObject* made = GameObject::New("made-" + key);
    made->SetActive(false);  // the registry hands it out as it comes
    return made;
  }
};

// Records the order in which objects are hidden.
class DisableOrder : public engine::Component {
  ENGINE_COMPONENT(DisableOrder)
 public:
  // Assigned only after the component has been added, so the hook must cope with an empty pointer.
  std::shared_ptr<std::vector<std::string>> log;
  void OnDisable() override {
    if (log) log->push_back(gameObject()->name());
  }
};

class GameObjectPoolRegistryTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  // The test keeps its own share of the factory to read the requests and to switch makeNone later.
  // It must be declared before the registry, because members are initialised in order and the
  // registry is built from it.
  std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
  GameObjectPoolRegistry registry{factory};
};

// Take tries a free object first, then a copy of one in use, and asks the factory only when both
// fail. The steps below go through these in turn, watching the number of requests.
TEST_F(GameObjectPoolRegistryTest, TheFactoryIsAskedOnlyWhenTheKeysPoolHasNothingToHandOut) {
  GameObject* first = registry.Take("note");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(factory->asked, (std::vector<std::string>{"note"}));
  EXPECT_EQ(first->name(), "made-note");
  EXPECT_FALSE(first->activeSelf()) << "the factory's object is not prepared";
  auto pool = registry.GetPool("note");
  ASSERT_EQ(pool->inUseObjects.size(), 1u);
  EXPECT_EQ(pool->inUseObjects[0].get(), first);

  GameObject* second = registry.Take("note");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "made-note(Clone)") << "a copy of the object in use";
  EXPECT_EQ(factory->asked.size(), 1u);

  registry.PutBack("note", first, false);
  // The object was hidden on its return, so Take has to show it again as well as hand it out.
  EXPECT_EQ(registry.Take("note"), first);
  EXPECT_TRUE(first->activeSelf());

  registry.DestroyAll();
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_EQ(registry.GetPool("note"), pool) << "pools stay after DestroyAll";
  // Both lists are empty after DestroyAll, with nothing free and nothing to copy, so this is the
  // second request.
  registry.Take("note");
  EXPECT_EQ(factory->asked.size(), 2u);
}

TEST_F(GameObjectPoolRegistryTest, KeysAreExactAndAnUnusedKeyGetsItsPoolOnFirstUse) {
  GameObject* g = GameObject::New("g");
  // Returning an object under a new key makes that key's pool without asking the factory, which is
  // why only "k" is recorded below.
  registry.PutBack("K", g);
  ASSERT_EQ(registry.pools().count("K"), 1u);
  EXPECT_EQ(registry.GetPool("K")->freeObjects.size(), 1u);

  GameObject* lower = registry.Take("k");
  EXPECT_NE(lower, g) << "\"k\" is not \"K\"";
  EXPECT_EQ(factory->asked, (std::vector<std::string>{"k"}));
  EXPECT_EQ(registry.Take("K"), g);

  registry.Take("");
  EXPECT_EQ(registry.pools().size(), 3u);
  EXPECT_EQ(factory->asked.back(), "");
}

TEST_F(GameObjectPoolRegistryTest, WithoutAFactoryOrAnObjectTakeGivesNone) {
  GameObjectPoolRegistry bare;
  EXPECT_EQ(bare.Take("x"), nullptr);
  // The pool is made even when no object can be had for it, and the failed Take leaves no empty
  // entry among those in use.
  EXPECT_EQ(bare.pools().count("x"), 1u);
  EXPECT_TRUE(bare.GetPool("x")->inUseObjects.empty());

  factory->makeNone = true;
  EXPECT_EQ(registry.Take("x"), nullptr);
  EXPECT_TRUE(registry.GetPool("x")->inUseObjects.empty());
}

TEST_F(GameObjectPoolRegistryTest, ReturnAllGivesBackThePoolsInTheOrderTheyWereMade) {
  // "b" sorts before "z", but "z" was used first.
  auto hidden = std::make_shared<std::vector<std::string>>();
  for (const char* key : {"z", "b"}) {
    for (int i = 0; i < 2; ++i) {
      GameObject* g = GameObject::New(std::string(key) + std::to_string(i));
      g->AddComponent<DisableOrder>()->log = hidden;
      // Objects are put straight into the pools, so the factory plays no part and each one carries
      // its recorder.
      registry.GetPool(key)->AddInUse(g);
    }
  }
  registry.ReturnAll();
  // Pools go in the order of first use, and within a pool the objects go in the order they were
  // added. Sorting by key would have put "b0" first.
  EXPECT_EQ(*hidden, (std::vector<std::string>{"z0", "z1", "b0", "b1"}));
  EXPECT_EQ(registry.GetPool("z")->freeObjects.size(), 2u);
  EXPECT_EQ(registry.GetPool("b")->freeObjects.size(), 2u);
}

}  // namespace
