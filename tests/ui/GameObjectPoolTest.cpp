// The object pool: a table of list states before and after each operation,
// the delayed give-back on scaled time, and the prewarming's frame budget and cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "ui/GameObjectPool.h"
#include "ui/PoolItemMonoBehaviour.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A small scene: live objects under "Parent", each at its own place, and
// objects destroyed before the operation (their entries are dead).
struct Objects {
  // Everything in a case is made under this object, so a copy's parent can be checked against it.
  Ref<GameObject> parent;
  std::map<std::string, Ref<GameObject>> byName;
  std::map<uint64_t, std::string> nameOfSlot;  // names dead entries too

  // Asking for a name that was never made throws, so a misspelt name in a table row fails loudly.
  Ref<GameObject> operator[](const std::string& name) const { return byName.at(name); }
  // Packs the slot into the high half and the generation into the low half, so slot 3 with
  // generation 2 becomes 0x300000002. The id can still be read from a reference whose object is
  // gone, which lets NameOf name dead entries.
  static uint64_t Key(const Ref<GameObject>& g) {
    return (uint64_t(g.id().slot) << 32) | g.id().generation;
  }
  Ref<GameObject> Make(const std::string& name, bool active) {
    GameObject* go = GameObject::New(name, parent->transform());
    // The number of objects made so far sets the place: the first stands at x = 0, the next at 10,
    // then 20. No two share a spot, so the test can tell if the pool moved one.
    go->transform()->set_localPosition({float(byName.size()) * 10, 5, 0});
    go->SetActive(active);
    Ref<GameObject> ref(go);
    byName[name] = ref;
    nameOfSlot[Key(ref)] = name;
    return ref;
  }
  // A live object gives its own name, so copies read as "a(Clone)". A dead one is looked up by its
  // id and marked with "~", the same notation the table uses for its input.
  std::string NameOf(const Ref<GameObject>& g) const {
    if (g) return g->name();
    auto it = nameOfSlot.find(Key(g));
    return "~" + (it == nameOfSlot.end() ? std::string("?") : it->second);
  }
  std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) const {
    std::vector<std::string> out;
    for (const auto& g : list) out.push_back(NameOf(g));
    return out;
  }
};

using Operation = std::function<GameObject*(GameObjectPool&, Objects&)>;

struct PoolCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* id;
  std::vector<std::string> freeBefore;   // "~x": x is destroyed before the operation
  std::vector<std::string> inUseBefore;  // free objects start inactive, in-use ones active
  Operation operation;
  std::string returned;                  // "" for none
  std::vector<std::string> freeAfter;
  std::vector<std::string> inUseAfter;
  std::vector<std::string> activeAfter;
  std::vector<std::string> inactiveAfter;
  // Counts only copies the pool makes itself; objects the test makes and hands over do not call
  // back.
  int created = 0;                       // calls of onObjectCreated
  std::vector<std::string> destroyed = {};
};

// Gives the pool's method the signature of an Operation, so the rows that only take can share it.
GameObject* Take(GameObjectPool& pool, Objects&) { return pool.Take(); }

const PoolCase kCases[] = {
    {"NewPoolGivesNone", {}, {}, Take, "", {}, {}, {}, {}},
    {"OnlyDeadFreeEntriesAreDroppedAndGiveNone", {"~x", "~y"}, {}, Take, "", {}, {}, {}, {}},
    {"DeadFreeEntriesAreSkipped", {"~x", "a", "b"}, {}, Take, "a", {"b"}, {"a"}, {"a"}, {"b"}},
    {"NothingFreeThreeInUseGrowsByACopyOfTheFirst", {}, {"a", "b", "c"}, Take, "a(Clone)", {},
     {"a", "b", "c", "a(Clone)"}, {"a", "b", "c", "a(Clone)"}, {}, 1},
    {"ADeadFirstInUseEntryStopsTheGrowth", {}, {"~x", "a"}, Take, "", {}, {"~x", "a"}, {"a"}, {}},
    {"PutBackOfAFreeObjectKeepsOneEntry", {"a"}, {},
     [](GameObjectPool& p, Objects& o) { p.PutBack(o["a"]); return nullptr; }, "", {"a"}, {}, {}, {"a"}},
    {"AddInUseTwiceThenOnePutBackLeavesOneInUse", {}, {},
     [](GameObjectPool& p, Objects& o) {
       // Adding twice makes two entries and one return removes only one of them. The object then
       // stands in both lists, which is why "g" appears in each expected list.
       GameObject* g = o.Make("g", true).get();
       p.AddInUse(g);
       p.AddInUse(g);
       p.PutBack(g);
       return nullptr;
     },
     "", {"g"}, {"g"}, {"g"}, {}},
    {"PutBackOfAnActiveObjectLeavesItActive", {}, {"a", "b"},
     [](GameObjectPool& p, Objects& o) { p.PutBack(o["b"]); return nullptr; }, "", {"b"}, {"a"}, {"a", "b"}, {}},
    {"PutBackInactiveHidesIt", {}, {"a"},
     [](GameObjectPool& p, Objects& o) { p.PutBack(o["a"], false); return nullptr; }, "", {"a"}, {}, {}, {"a"}},
    {"AStrangerPutBackIsHandedOutNext", {}, {},
     [](GameObjectPool& p, Objects& o) {
       // The pool has never seen this object and it starts inactive. Returning it makes it free,
       // and Take then shows it and moves it to the in-use list.
       p.PutBack(o.Make("g", false));
       return p.Take();
     },
     "g", {}, {"g"}, {"g"}, {}},
    {"PutBackOfADestroyedObjectOnlyLeavesTheInUseList", {}, {"~x", "a"},
     [](GameObjectPool& p, Objects& o) { p.PutBack(o["x"]); return nullptr; }, "", {}, {"a"}, {"a"}, {}},
    {"ReturnAllAppendsTheInUseObjectsHidden", {"c"}, {"a", "b"},
     [](GameObjectPool& p, Objects&) { p.ReturnAll(); return nullptr; }, "", {"c", "a", "b"}, {}, {},
     {"a", "b", "c"}},
    {"AfterReturnAllTakeGivesTheOldestFree", {"c"}, {"a", "b"},
     [](GameObjectPool& p, Objects&) {
       // The returned objects go behind those already free, giving c, a, b. Take works from the
       // front, so it hands out c and leaves a and b.
       p.ReturnAll();
       return p.Take();
     },
     "c", {"a", "b"}, {"c"}, {"c"}, {"a", "b"}},
    {"ReturnAllDropsDeadEntries", {"~x", "c"}, {"a", "~y"},
     [](GameObjectPool& p, Objects&) { p.ReturnAll(); return nullptr; }, "", {"c", "a"}, {}, {}, {"a", "c"}},
    {"DestroyAllEmptiesBothListsAndTakeGivesNone", {"c", "~x"}, {"a", "b"},
     [](GameObjectPool& p, Objects&) {
       // With both lists emptied there is neither a free object nor a source to copy, so Take has
       // nothing to give.
       p.DestroyAll();
       return p.Take();
     },
     "", {}, {}, {}, {}, 0, {"a", "b", "c"}},
};

class PoolTable : public ::testing::TestWithParam<PoolCase> {};

// Fills the two lists as the row describes, runs its one operation, then compares the lists by
// name and checks active states, places, copies made and log lines. Each row gets a fresh engine
// and pool, so rows can't affect one another.
TEST_P(PoolTable, ListsAndActiveStatesAfterTheOperation) {
  const PoolCase& c = GetParam();
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  Objects objects;
  objects.parent = GameObject::New("Parent");
  std::vector<std::string> created;
  auto pool = std::make_shared<GameObjectPool>([&](GameObject* g) { created.push_back(g->name()); });

  // Writes to the lists directly and not through the pool's methods, so a row can start from
  // states with dead entries in any place. For "~x" an object "x" is made, destroyed at once, and
  // its dead reference is added.
  auto fill = [&](const std::vector<std::string>& names, std::vector<Ref<GameObject>>& list, bool active) {
    for (const std::string& entry : names) {
      const bool dead = entry.front() == '~';
      Ref<GameObject> g = objects.Make(dead ? entry.substr(1) : entry, active);
      if (dead) engine::DestroyImmediate(g.get());
      list.push_back(g);
    }
  };
  fill(c.freeBefore, pool->freeObjects, false);
  fill(c.inUseBefore, pool->inUseObjects, true);
  // Taken after the dead objects are gone and before the operation, so only objects that were
  // alive at the start are compared later.
  std::map<std::string, engine::Vec3> placed;
  for (auto& [name, g] : objects.byName)
    if (g) placed[name] = g->transform()->localPosition();
  // Counted just before the operation, so lines logged while setting up are not held against the
  // pool.
  const size_t logLines = app.logs().lines().size();

  Ref<GameObject> returned(c.operation(*pool, objects));

  EXPECT_EQ(returned ? returned->name() : std::string(), c.returned);
  if (returned) {
    EXPECT_TRUE(returned->activeSelf());
    EXPECT_EQ(returned->transform()->parent(), objects.parent->transform()) << "made under the source's parent";
  }
  EXPECT_EQ(objects.Names(pool->freeObjects), c.freeAfter);
  EXPECT_EQ(objects.Names(pool->inUseObjects), c.inUseAfter);
  // A copy made by the pool is not among the test's own objects, so the returned object is tried
  // first. Without that, "a(Clone)" would not be found.
  auto find = [&](const std::string& name) -> Ref<GameObject> {
    if (returned && returned->name() == name) return returned;
    return objects.byName.count(name) ? objects.byName.at(name) : Ref<GameObject>();
  };
  for (const std::string& name : c.activeAfter) {
    Ref<GameObject> g = find(name);
    ASSERT_TRUE(g) << name;
    EXPECT_TRUE(g->activeSelf()) << name;
  }
  for (const std::string& name : c.inactiveAfter) {
    Ref<GameObject> g = find(name);
    ASSERT_TRUE(g) << name;
    EXPECT_FALSE(g->activeSelf()) << name;
  }
  for (const std::string& name : c.destroyed) EXPECT_FALSE(objects[name]) << name << " should be destroyed";
  // Objects the operation destroyed have no place left to compare and are passed over; the rest
  // must stand where they stood.
  for (auto& [name, at] : placed)
    if (objects[name]) {
      EXPECT_EQ(objects[name]->transform()->localPosition(), at) << name << " moved";
    }
  EXPECT_EQ(static_cast<int>(created.size()), c.created);
  EXPECT_EQ(app.logs().lines().size(), logLines) << "the pool's messages go to DebugLog, which drops them";
}

INSTANTIATE_TEST_SUITE_P(Pool, PoolTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.id); });

// The copy a pool makes knows its pool; copies made otherwise do not.
class PooledThing : public PoolItemMonoBehaviour {
  ENGINE_COMPONENT(PooledThing)
};

// Counts how often Awake runs on its part. The tests need exactly one, whether it comes from the
// early waking or from a later showing.
class WakeCounter : public engine::Component {
  ENGINE_COMPONENT(WakeCounter)

 public:
  int awakened = 0;
  void Awake() override { ++awakened; }
};

// A copy woken whole while its scene loads: every part, inactive ones too,
// has had its first wake, and every part is left as active or inactive as
// it was; a later showing wakes nothing again. A copy under a stage that is
// not shown wakes all the same and stays where it was, under that stage.
TEST(GameObjectPoolTest, WakingAWholeTreeWakesEveryPartAndLeavesEachAsItWas) {
  for (const bool underHiddenStage : {false, true}) {
    SCOPED_TRACE(underHiddenStage ? "under a hidden stage" : "at the root");
    engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
    GameObject* stage = GameObject::New("Stage");
    // In the second round the stage is inactive, so making the root active where it hangs would
    // not make the tree active in the hierarchy.
    stage->SetActive(!underHiddenStage);
    // Built inactive, as a pool keeps its copies: nothing has woken yet.
    GameObject* root = GameObject::New("Popup", stage->transform());
    // A place other than the origin, so that a change of parent or a lost position during the
    // waking would show.
    root->transform()->set_localPosition({1, 2, 0});
    root->SetActive(false);
    GameObject* shown = GameObject::New("Shown", root->transform());
    GameObject* hidden = GameObject::New("Hidden", root->transform());
    GameObject* deep = GameObject::New("Deep", hidden->transform());
    // Hidden is switched off itself, while Deep below it stays switched on but can't be active in
    // the hierarchy. The two must be told apart when the states are restored.
    hidden->SetActive(false);
    std::vector<WakeCounter*> counters;
    // The counters are added while the root is inactive, so no Awake runs yet. The zeros checked
    // next make the later count of one meaningful.
    for (GameObject* part : {root, shown, hidden, deep}) counters.push_back(part->AddComponent<WakeCounter>());
    for (WakeCounter* counter : counters) ASSERT_EQ(counter->awakened, 0);

    GameObjectPool::WakeWholeTree(*root);
    EXPECT_EQ(root->transform()->parent(), stage->transform());
    EXPECT_EQ(root->transform()->localPosition().x, 1);
    EXPECT_EQ(root->transform()->localPosition().y, 2);
    // These checks read each part's own flag: root and Hidden off, Shown and Deep on, as they were
    // built.
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(deep->activeSelf());
    for (WakeCounter* counter : counters) EXPECT_EQ(counter->awakened, 1) << counter->gameObject()->name();

    // Switches on every level that was off, so all four parts become active in the hierarchy. A
    // part missed by the early waking would wake here, and a part woken a second time would count
    // two.
    stage->SetActive(true);
    root->SetActive(true);
    hidden->SetActive(true);
    for (WakeCounter* counter : counters)
      EXPECT_EQ(counter->awakened, 1) << "woken again: " << counter->gameObject()->name();
  }
}

TEST(GameObjectPoolTest, CopiesMadeByThePoolKnowItAndCopiesMadeElsewhereDoNot) {
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  auto pool = std::make_shared<GameObjectPool>();
  GameObject* source = GameObject::New("Thing");
  source->AddComponent<PooledThing>();
  // Makes one inactive copy straight into the free list, here without a parent.
  pool->CreateItem(source, nullptr);
  ASSERT_EQ(pool->freeObjects.size(), 1u);
  GameObject* copy = pool->freeObjects[0].get();
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<PooledThing>()->pool, pool);
  // The link is set on the copy only; the source stays without a pool.
  EXPECT_EQ(source->GetComponent<PooledThing>()->pool, nullptr);

  // A plain copy of a pooled object must not inherit the link, or it would pass for an object of a
  // pool that never made it.
  GameObject* copyOfCopy = engine::Instantiate(*copy);
  EXPECT_EQ(copyOfCopy->GetComponent<PooledThing>()->pool, nullptr);
}

class GameObjectPoolTimeTest : public popup_toast_test::PopupToastTest {
 protected:
  std::shared_ptr<GameObjectPool> pool = std::make_shared<GameObjectPool>();
  // Makes an object and enters it as in use, the state from which a delayed return starts.
  Ref<GameObject> Used(const std::string& name) {
    Ref<GameObject> g(GameObject::New(name));
    pool->AddInUse(g);
    return g;
  }
  bool IsFree(const Ref<GameObject>& g) const {
    return std::ranges::find(pool->freeObjects, g) != pool->freeObjects.end();
  }
};

// A delay of zero or less is neither an immediate return nor a wait: after two seconds the object
// is still in use, exactly once. The object of the first round stays in the pool, so each count
// looks for its own object.
TEST_F(GameObjectPoolTimeTest, PutBackDelayedOfZeroOrLessDoesNothing) {
  for (float delay : {0.0f, -1.0f}) {
    Ref<GameObject> g = Used("g");
    pool->PutBackDelayed(g, delay);
    RunSeconds(2);
    EXPECT_FALSE(IsFree(g)) << delay;
    EXPECT_EQ(std::ranges::count(pool->inUseObjects, g), 1) << delay;
  }
}

TEST_F(GameObjectPoolTimeTest, PutBackDelayedWaitsHalfASecondOfScaledTime) {
  Ref<GameObject> g = Used("g");
  // The scale is zero before the wait starts, so three seconds of frames add nothing to it and the
  // whole half second is still to come.
  engine::Time::set_timeScale(0);
  pool->PutBackDelayed(g, 0.5f);
  RunSeconds(3);
  EXPECT_FALSE(IsFree(g)) << "the wait is frozen at time scale 0";

  engine::Time::set_timeScale(1);
  // Stops one frame short of the half second to show that the return is not early. The two frames
  // after it leave one to spare, so rounding in the summed frame times does not decide the result.
  app.RunFrames(popup_toast_test::FramesFor(0.5) - 1);
  EXPECT_FALSE(IsFree(g));
  app.RunFrames(2);
  EXPECT_TRUE(IsFree(g));
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_TRUE(g->activeSelf()) << "a give-back does not hide";
}

TEST_F(GameObjectPoolTimeTest, AWaitingGiveBackKeepsThePoolAndOutlivesTheScene) {
  engine::SceneRegistry::Register("PoolNextScene", [] { GameObject::New("Nothing"); });
  GameObject* kept = GameObject::New("kept");
  // The object has to survive the change of scene, so that the routine still has something to
  // return when its wait ends.
  engine::DontDestroyOnLoad(kept);
  Ref<GameObject> g(kept);
  pool->AddInUse(g);
  pool->PutBackDelayed(g, 0.5f);
  // A weak pointer watches the pool without keeping it alive, so after the reset below only the
  // waiting routine can.
  std::weak_ptr<GameObjectPool> watch = pool;
  pool.reset();  // the owner lets go; the routine still holds the pool
  RunSeconds(0.25);
  ASSERT_TRUE(app.LoadScene("PoolNextScene"));
  ASSERT_FALSE(watch.expired());
  // With the quarter second before the change of scene this makes 0.75 seconds, past the 0.5 of
  // the delay, so the routine has ended and released its share.
  RunSeconds(0.5);
  ASSERT_TRUE(watch.expired()) << "the routine let the pool go when it ended";
}

TEST_F(GameObjectPoolTimeTest, PutBackDelayedOfAnObjectDestroyedMeanwhileLeavesNoFreeEntry) {
  Ref<GameObject> g = Used("g");
  pool->PutBackDelayed(g, 0.5f);
  // The object dies while the routine waits. When the wait ends, its entry must leave the in-use
  // list and no dead entry may reach the free list.
  engine::DestroyImmediate(g.get());
  RunSeconds(1);
  EXPECT_TRUE(pool->freeObjects.empty());
  EXPECT_TRUE(pool->inUseObjects.empty());
}

// Runs a pool routine nested in a host routine and counts the frames until
// the host resumes after it.
class PreCacheTest : public popup_toast_test::PopupToastTest {
 protected:
  std::shared_ptr<GameObjectPool> pool;
  std::vector<std::string> created;
  GameObject* source = nullptr;
  GameObject* parent = nullptr;
  GameObject* host = nullptr;

  void SetUp() override {
    // The base fixture is set up first, since the objects made below need its engine.
    PopupToastTest::SetUp();
    pool = std::make_shared<GameObjectPool>([this](GameObject* g) { created.push_back(g->name()); });
    source = GameObject::New("Note");
    source->AddComponent<PooledThing>();
    parent = GameObject::New("Notes");
    host = GameObject::New("Loader");
  }
  // The parameters are taken by value so that the coroutine owns them. Run may give up and return
  // while the host still waits, and a reference to its local flag would then dangle.
  static engine::Routine Host(engine::Routine inner, std::shared_ptr<bool> done) {
    co_await std::move(inner);
    *done = true;
  }
  // Steps (the first one included) until the routine ended, or -1.
  int Run(int count, int maxFrames = 20) {
    auto done = std::make_shared<bool>(false);
    // Starting the coroutine runs it up to its first wait at once. The first batch is thus made
    // before any frame, and a routine with nothing to do has ended by step 1.
    host->AddComponent<PooledThing>()->StartCoroutine(Host(pool->PreCachedCor(source, parent->transform(), count), done));
    for (int step = 1; step <= maxFrames; ++step) {
      if (*done) return step;
      // Recorded only while the routine is unfinished, so the list has one entry fewer than the
      // step at which Run reports the end.
      steps.push_back(pool->freeObjects.size());
      app.RunFrame();
    }
    return -1;
  }
  void Free(int n) {
    // The spares are new to the pool and are hidden on return, so they count as free without
    // calling the creation callback.
    for (int i = 0; i < n; ++i) pool->PutBack(Ref<GameObject>(GameObject::New("spare")), false);
  }
  std::vector<size_t> steps;  // free count at each step, after that step's work
};

TEST_F(PreCacheTest, MakesCountCopiesOnTopOfThoseFree) {
  // The count asked for is a number of new copies and not a level to fill up to: 2 free and 5
  // asked makes 7, with the copies behind the spares at places 2 to 6.
  Free(2);
  EXPECT_EQ(Run(5), 2) << "five copies at once, then one more step to end";
  EXPECT_EQ(steps, (std::vector<size_t>{7}));
  ASSERT_EQ(pool->freeObjects.size(), 7u);
  EXPECT_EQ(created.size(), 5u);
  for (size_t i = 2; i < 7; ++i) {
    GameObject* copy = pool->freeObjects[i].get();
    EXPECT_EQ(copy->name(), "Note(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->GetComponent<PooledThing>()->pool, pool);
  }
}

// A frame makes up to 32 copies and a fill makes at most 256, so even the
// densest chart's pools are filled within nine steps each.
TEST_F(PreCacheTest, MakesUpTo32CopiesAFrameAndAtMost256) {
  struct Case {
    int count;
    int made;
    int steps;
  };
  // The steps are the batches of 32, rounded up, and one more to end. 33 copies need two batches
  // and so 3 steps, 100 need four and so 5, and 256 need eight and so 9. Asking for 257 or 200000
  // stops at the same 256.
  for (const Case& c : {Case{31, 31, 2}, Case{32, 32, 2}, Case{33, 33, 3}, Case{100, 100, 5}, Case{256, 256, 9},
                        Case{257, 256, 9}, Case{200000, 256, 9}}) {
    // Each count starts from an empty pool and an empty list of steps, since leftovers of the last
    // case would change both results.
    pool = std::make_shared<GameObjectPool>();
    steps.clear();
    EXPECT_EQ(Run(c.count), c.steps) << c.count;
    EXPECT_EQ(pool->freeObjects.size(), static_cast<size_t>(c.made)) << c.count;
    // The last recorded step is left out because the total above covers it. For 100 copies the
    // earlier ones must read 32, 64 and 96.
    for (size_t step = 0; step + 1 < steps.size(); ++step)
      EXPECT_EQ(steps[step], std::min<size_t>((step + 1) * 32, c.made)) << c.count << " at step " << step;
  }
  // A pool filled to the cap still grows in play when it runs dry.
  std::vector<GameObject*> taken;
  // The pool left by the last case holds the capped number of free copies. Taking one more than
  // that forces it to copy an object in use, so the cap limits the prewarming and not the pool.
  for (int i = 0; i < GameObjectPool::kMostPreCached + 1; ++i) taken.push_back(pool->Take());
  EXPECT_NE(taken.back(), nullptr);
  EXPECT_EQ(pool->inUseObjects.size(), static_cast<size_t>(GameObjectPool::kMostPreCached + 1));
}

TEST_F(PreCacheTest, EndsInItsFirstStepWhenEnoughAreFreeOrNoneAreAsked) {
  Free(5);
  // As many are free as are asked for, so nothing is made. Compare the test above, where only 2
  // were free and all 5 were made on top.
  EXPECT_EQ(Run(5), 1);
  EXPECT_EQ(Run(0), 1);
  EXPECT_EQ(pool->freeObjects.size(), 5u);
  EXPECT_TRUE(created.empty());

  // Here nothing is free at all, so the number free and the number asked are equal at zero, and
  // that too must end the routine at once.
  auto empty = std::make_shared<GameObjectPool>();
  pool = empty;
  EXPECT_EQ(Run(0), 1) << "0 free is not below 0";
  EXPECT_TRUE(pool->freeObjects.empty());
}

TEST_F(PreCacheTest, StopsWhenItsSourceIsDestroyedAndDestroyAllEmptiesThePool) {
  auto done = std::make_shared<bool>(false);
  // Started by hand and not through Run, because the source has to be destroyed while the routine
  // is still at work.
  host->AddComponent<PooledThing>()->StartCoroutine(Host(pool->PreCachedCor(source, parent->transform(), 100), done));
  // The start made 32 copies and this frame makes 32 more. The source then goes, so the other 36
  // of the 100 are never made and the routine ends without them.
  app.RunFrame();
  engine::DestroyImmediate(source);
  app.RunFrames(2);
  EXPECT_TRUE(*done);
  EXPECT_EQ(pool->freeObjects.size(), 64u) << "the copies of its first two steps only";

  pool->DestroyAll();
  // No frame runs in between, so the copies must have left their parent by the time DestroyAll
  // returns.
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_EQ(pool->Take(), nullptr);
}

}  // namespace
