// Overlap detectors on screen boxes and detectors on physics trigger
// contacts, both firing DoTrigger lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/fx/Collider.h"
#include "engine/testing/HeadlessEngine.h"
#include "ui/ColliderDetector.h"
#include "ui/DoTrigger.h"
#include "ui/UIColliderDetector.h"
#include "ui/UIColliderDetectorManager.h"

namespace {

// Every firing appends "<name>" to the shared journal.
std::vector<std::string>& Journal() {
  // One list serves the whole test program, so both fixtures clear it in SetUp; otherwise firings
  // of an earlier test would be counted in the next.
  static std::vector<std::string> journal;
  return journal;
}

class JournalTrigger : public DoTrigger {
  ENGINE_COMPONENT(JournalTrigger)

 public:
  // The name written is the component's own, set through Action below, which is how two triggers
  // on one object can be told apart as "A1" and "A2".
  void Trigger() override { Journal().push_back(name()); }
};

JournalTrigger* Action(engine::GameObject* on, const std::string& name) {
  auto* trigger = on->AddComponent<JournalTrigger>();
  trigger->set_name(name);
  return trigger;
}

class UIDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  // A detector with a 1 x 1 box centred at (x, 0).
  UIColliderDetector* Detector(const std::string& id, float x, std::vector<std::string> listensFor = {},
                               int actions = 0) {
    // The box goes on before the detector, which looks for it in its Start. Until a frame has run,
    // the detector is registered but has no box.
    auto* go = engine::GameObject::New(id);
    go->transform()->set_position({x, 0, 0});
    go->AddComponent<engine::BoxCollider2D>();
    auto* detector = go->AddComponent<UIColliderDetector>();
    detector->myID = id;
    detector->otherIDs = std::move(listensFor);
    // Actions are named by the id and a number from 1, so "A" with two actions journals "A1" and
    // then "A2" when its list fires in order.
    for (int i = 0; i < actions; ++i) detector->triggers.emplace_back(Action(go, id + std::to_string(i + 1)));
    return detector;
  }
  static void MoveTo(UIColliderDetector* d, float x) { d->transform()->set_position({x, 0, 0}); }
  // One frame of exactly one fixed step.
  void Step() { app_.RunFrame(); }

  engine::testing::HeadlessEngine app_{0.02};
};

// Boxes reach half a unit to each side. A covers -0.5 to 0.5; B at 3 covers 2.5 to 3.5 and is
// clear of it, at 0.5 it covers 0 to 1, and at -0.5 it covers -1 to 0, so both of the later places
// overlap A.
TEST_F(UIDetectorTest, APartnerMovingOverFiresOnceInOrderAndAgainAfterParting) {
  Detector("A", 0, {"B"}, 2);
  UIColliderDetector* b = Detector("B", 3, {"A"});
  Step();
  EXPECT_TRUE(Journal().empty());
  MoveTo(b, 0.5f);
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A1", "A2"}));
  // Two further steps in the same overlap must add nothing, because A remembers B as a partner it
  // has already fired for.
  Step();
  Step();
  EXPECT_EQ(Journal().size(), 2u);
  EXPECT_TRUE(b->otherColliders.empty());  // B has no triggers: it never records
  // The parting needs a step of its own. Moving B straight from 0.5 to -0.5 would be one unbroken
  // overlap to the detector, and A would not fire again.
  MoveTo(b, 3);
  Step();
  MoveTo(b, -0.5f);
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A1", "A2", "A1", "A2"}));
}

TEST_F(UIDetectorTest, BoxesThatOnlyTouchDoNotOverlap) {
  UIColliderDetector* a = Detector("A", 0, {"B"}, 1);
  UIColliderDetector* b = Detector("B", 1);  // edges meet at x = 0.5
  Step();
  EXPECT_FALSE(UIColliderDetectorManager::Overlaps(*a, *b));
  EXPECT_TRUE(Journal().empty());
  // B's left edge is now at 0.499, inside A's right edge at 0.5 by a thousandth, which is enough
  // to fire.
  MoveTo(b, 0.999f);
  Step();
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(UIDetectorTest, TwoPartnersInOneStepFireTwiceEarlierRegisteredFirst) {
  // C is registered before D, yet D is moved first below. The order in the record must therefore
  // come from registration and not from movement.
  UIColliderDetector* a = Detector("A", 0, {"C", "D"}, 1);
  UIColliderDetector* c = Detector("C", 5);
  UIColliderDetector* d = Detector("D", -5);
  a->triggers.emplace_back(nullptr);  // an empty entry and a destroyed one are skipped
  JournalTrigger* dead = Action(a->gameObject(), "dead");
  a->triggers.emplace_back(dead);
  // The trigger is destroyed while its entry stays in the list, so the firing meets a dead
  // reference as well as the null one.
  engine::DestroyImmediate(dead);
  Step();
  MoveTo(d, 0.2f);
  MoveTo(c, -0.2f);
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A1", "A1"}));
  // The journal holds "A1" twice and can't show which partner came first, so the order is read
  // from A's record of partners.
  EXPECT_EQ(a->otherColliders, (std::vector<engine::Ref<UIColliderDetector>>{c, d}));
}

// B leaves and comes back, but it is away only while disabled. A never sees the parting, still
// counts B as a partner, and so has no new overlap to fire for.
TEST_F(UIDetectorTest, APartnerDisabledWhileOverlappingDoesNotFireWhenBack) {
  Detector("A", 0, {"B"}, 1);
  UIColliderDetector* b = Detector("B", 0.5f);
  Step();
  ASSERT_EQ(Journal().size(), 1u);
  b->set_enabled(false);
  MoveTo(b, 4);
  Step();
  MoveTo(b, 0.3f);
  b->set_enabled(true);
  Step();
  Step();
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(UIDetectorTest, IdsMatchExactly) {
  // A listens for "b" while the other detector is "B". The boxes overlap by 0.8, so only the
  // difference in case keeps the journal empty.
  Detector("A", 0, {"b"}, 1);
  Detector("B", 0.2f);
  Step();
  Step();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(UIDetectorTest, ADetectorWhoseBoxIsNotKnownYetIsSkipped) {
  UIColliderDetector* a = Detector("A", 0, {"B"}, 1);
  Step();
  UIColliderDetector* b = Detector("B", 0.2f);  // registered now, box found in its Start
  // The pass is called by hand because a whole frame would run B's Start first. Here B is in the
  // manager's list with no box yet, and the pass must step over it without recording it as a
  // partner.
  UIColliderDetectorManager::Instance()->FixedUpdate();
  EXPECT_FALSE(b->boxCollider);
  EXPECT_TRUE(Journal().empty());
  // A full frame lets B find its box. The overlap then counts as new, which shows that the skipped
  // pass left no trace.
  Step();
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(a->otherColliders.size(), 1u);
}

// Enabling the object has already registered A, so the call by hand must not add a second entry.
// Deactivating removes the entry, and removing it once more must be harmless.
TEST_F(UIDetectorTest, RegistrationIsOnceAndFollowsEnable) {
  UIColliderDetector* a = Detector("A", 0);
  UIColliderDetectorManager* manager = UIColliderDetectorManager::Instance();
  manager->RegistorDetector(a);
  EXPECT_EQ(manager->detectors.size(), 1u);
  a->gameObject()->SetActive(false);
  EXPECT_TRUE(manager->detectors.empty());
  manager->UnRegistorDetector(a);
  EXPECT_TRUE(manager->detectors.empty());
  a->gameObject()->SetActive(true);
  EXPECT_EQ(manager->detectors.size(), 1u);
}

// An action that registers a new detector while the pass runs.
class SpawnTrigger : public DoTrigger {
  ENGINE_COMPONENT(SpawnTrigger)

 public:
  // Keeps it to one new detector however often the trigger fires, so the count of detectors in the
  // test is fixed.
  bool spawned = false;
  void Trigger() override {
    if (spawned) return;
    spawned = true;
    auto* go = engine::GameObject::New("Late");
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<UIColliderDetector>()->myID = "late";
  }
};

// A's action adds to the manager's list while the manager is working through it, so the pass must
// not rely on iterators or references that such growth makes invalid. The three detectors are A, B
// and the late one.
TEST_F(UIDetectorTest, ActionsMayRegisterDetectorsDuringThePass) {
  UIColliderDetector* a = Detector("A", 0, {"B"});
  a->triggers.emplace_back(a->gameObject()->AddComponent<SpawnTrigger>());
  Detector("B", 0.1f);
  Step();
  EXPECT_EQ(UIColliderDetectorManager::Instance()->detectors.size(), 3u);
  // One more step runs a pass with the late detector in the list.
  Step();
}

// The same helpers as above, but for detectors driven by physics contacts. The colliders must be
// triggers here, and a flag chooses between the 2D and the 3D kind.
class ColliderDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  ColliderDetector* Detector(const std::string& id, float x, std::vector<std::string> listensFor, int actions,
                             bool threeD = false) {
    auto* go = engine::GameObject::New(id);
    go->transform()->set_position({x, 0, 0});
    if (threeD)
      go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    else
      go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* detector = go->AddComponent<ColliderDetector>();
    detector->myID = id;
    detector->otherIDs = std::move(listensFor);
    for (int i = 0; i < actions; ++i) detector->triggers.emplace_back(Action(go, id + std::to_string(i + 1)));
    return detector;
  }
  static void MoveTo(ColliderDetector* d, float x) { d->transform()->set_position({x, 0, 0}); }

  engine::testing::HeadlessEngine app_{0.02};
};

// C carries an action but listens for nobody, so "C1" must be missing from the journal although
// the contact concerns both objects.
TEST_F(ColliderDetectorTest, OneSidedListeningFiresOnlyTheListener) {
  for (bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    Journal().clear();
    ColliderDetector* p = Detector("P", 0, {"C"}, 2, threeD);
    ColliderDetector* c = Detector("C", 5, {}, 1, threeD);
    app_.RunFrame();
    MoveTo(c, 0.5f);
    app_.RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"P1", "P2"}));
    // Both objects go before the next pass, so the 3D round starts without the 2D pair in the
    // scene.
    engine::DestroyImmediate(p->gameObject());
    engine::DestroyImmediate(c->gameObject());
  }
}

TEST_F(ColliderDetectorTest, MutualListenersBothFireOncePerContactBeginning) {
  Detector("P", 0, {"Q"}, 1);
  // Q lists its own id as well as P's. That must not add a firing: one contact gives one "P1" and
  // one "Q1", two entries in all.
  ColliderDetector* q = Detector("Q", 5, {"Q", "P"}, 1);
  app_.RunFrame();
  MoveTo(q, 0.5f);
  app_.RunFrames(5);  // staying in contact
  EXPECT_EQ(Journal().size(), 2u);
  // Which of the two fires first is left open, so each entry is looked for by itself.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "P1"), Journal().end());
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Q1"), Journal().end());
  // A frame spent apart ends the contact, so the next approach begins a new one and brings the
  // count from two to four.
  MoveTo(q, 5);
  app_.RunFrame();
  MoveTo(q, 0.5f);
  app_.RunFrame();
  EXPECT_EQ(Journal().size(), 4u);
}

// The collider that touches P sits on the child, while the detector with the matching id sits on
// the parent. The id is not looked up through the parent, so P stays silent.
TEST_F(ColliderDetectorTest, ADetectorOnTheParentOrAPlainTriggerDoesNothing) {
  ColliderDetector* p = Detector("P", 0, {"C"}, 1);
  auto* parent = engine::GameObject::New("Parent");
  parent->AddComponent<ColliderDetector>()->myID = "C";
  auto* child = engine::GameObject::New("Child", parent->transform());
  child->transform()->set_position({5, 0, 0});
  child->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  p->triggers.emplace_back(p->gameObject()->AddComponent<DoTrigger>());
  app_.RunFrame();
  child->transform()->set_position({0.2f, 0, 0});
  app_.RunFrame();
  EXPECT_TRUE(Journal().empty());
  // Firing the list directly shows that it works, so the silence above came from the contact and
  // not from broken triggers.
  DoTrigger::Fire(p->triggers);  // the plain one does nothing; the journal one runs
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P1"}));
}

}  // namespace
