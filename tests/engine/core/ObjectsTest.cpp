// Instantiate, lookups, Find and the handle table.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

class Counter : public Component {
  ENGINE_COMPONENT(Counter)
 public:
  int value = 0;
  // Cloned along with the rest, so a copy starts from the original's count: 1 there becomes 2
  // after the copy's own Awake.
  int awakes = 0;
  Ref<Transform> label;  // points inside the object's own tree
  void Awake() override { ++awakes; }
  // Run on a clone, with a map that leads from the originals to their copies. Without this the
  // copied label would still point into the original's tree.
  void RemapReferences(const CloneMap& map) override { map.Remap(label); }
};

class Other : public Component {
  ENGINE_COMPONENT(Other)
};

}  // namespace

TEST(Objects, InstantiateCopiesLiveValuesAndRemapsInnerRefs) {
  engine::testing::HeadlessEngine app;
  auto* original = GameObject::New("Cell");
  auto* label = GameObject::New("Label", original->transform());
  label->transform()->set_localPosition({3, 4, 0});
  auto* counter = original->AddComponent<Counter>();
  counter->value = 7;
  counter->label = Ref<Transform>(label->transform());
  auto* outside = GameObject::New("Outside");
  auto* other = GameObject::New("OtherHolder");
  other->AddComponent<Other>();

  GameObject* copy = Instantiate(*original, outside->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Cell(Clone)");
  EXPECT_EQ(copy->transform()->parent(), outside->transform());
  auto* copied = copy->GetComponent<Counter>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->awakes, counter->awakes + 1) << "the copy keeps the live count and runs its own Awake once";
  ASSERT_TRUE(copied->label);
  // A different label is not enough: the checks below also want it under the copy and with the
  // original's local position.
  EXPECT_NE(copied->label.get(), label->transform()) << "inner Ref must point at the copy";
  EXPECT_EQ(copied->label->gameObject()->name(), "Label");
  EXPECT_TRUE(copied->label->IsChildOf(copy->transform()));
  EXPECT_EQ(copied->label->localPosition(), (Vec3{3, 4, 0}));
}

TEST(Objects, InstantiateKeepsRectLayoutAndInactiveChildren) {
  engine::testing::HeadlessEngine app;
  auto* root = GameObject::NewUI("Panel");
  root->rectTransform()->set_sizeDelta({200, 100});
  root->rectTransform()->set_anchoredPosition({10, 20});
  auto* hidden = GameObject::NewUI("Hidden", root->transform());
  hidden->SetActive(false);
  GameObject* copy = Instantiate(*root);
  ASSERT_NE(copy->rectTransform(), nullptr);
  EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vec2{200, 100}));
  EXPECT_EQ(copy->rectTransform()->anchoredPosition(), (Vec2{10, 20}));
  // Stops the test here if the inactive child was left out, as GetChild(0) would have no child to
  // give.
  ASSERT_EQ(copy->transform()->childCount(), 1);
  EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST(Objects, InstantiateTemplateBuildsAFreshTree) {
  engine::testing::HeadlessEngine app;
  // Registers a builder rather than a built tree; each Instantiate below gets a tree of its own.
  Template::Register("Prefabs/Marker", [](Transform* parent) {
    auto* go = GameObject::New("Marker", parent);
    go->AddComponent<Counter>()->value = 1;
    return go;
  });
  auto tmpl = Template::Find("Prefabs/Marker");
  ASSERT_TRUE(tmpl);
  GameObject* a = Instantiate(*tmpl);
  GameObject* b = Instantiate(*tmpl);
  EXPECT_EQ(a->name(), "Marker(Clone)");
  EXPECT_NE(a, b);
  // One per Instantiate: registering and finding the template add no counter to the result.
  EXPECT_EQ(FindObjectsOfType<Counter>().size(), 2u);
}

TEST(Objects, LookupsOnSelfChildrenAndParents) {
  engine::testing::HeadlessEngine app;
  auto* root = GameObject::New("Root");
  auto* mid = GameObject::New("Mid", root->transform());
  auto* leaf = GameObject::New("Leaf", mid->transform());
  auto* deep = leaf->AddComponent<Counter>();
  root->AddComponent<Other>();
  // Leaf keeps its own flag but turns inactive in the hierarchy, since it hangs below Mid.
  mid->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr) << "inactive children are skipped by default";
  EXPECT_EQ(root->GetComponentInChildren<Counter>(true), deep);
  EXPECT_NE(leaf->GetComponentInParent<Other>(), nullptr);
  EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform()) << "transform Find sees inactive children";
  EXPECT_EQ(Find("Root/Mid/Leaf"), nullptr) << "global Find sees only active objects";
  mid->SetActive(true);
  EXPECT_EQ(Find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(Find("Mid/Leaf"), leaf);
  EXPECT_EQ(Find("/Mid/Leaf"), nullptr) << "a leading slash anchors at a root";
  EXPECT_EQ(deep->TypeName(), "Counter");
}

TEST(Objects, SetParentKeepsWorldPositionAndRefusesCycles) {
  engine::testing::HeadlessEngine app;
  auto* a = GameObject::New("A");
  a->transform()->set_localPosition({10, 0, 0});
  a->transform()->set_localScale({2, 2, 1});
  auto* b = GameObject::New("B");
  b->transform()->set_position({14, 6, 0});
  b->transform()->SetParent(a->transform(), true);
  EXPECT_NEAR(b->transform()->position().x, 14, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, 6, 1e-4);
  // The kept world place is turned into a local one: (14 - 10) / 2 = 2 on x, and 6 / 2 = 3 on y.
  EXPECT_NEAR(b->transform()->localPosition().x, 2, 1e-4);
  // b already hangs below a, so this would close a loop. The call leaves a without a parent and
  // logs one error.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "SetParent"), 1);
}


// The world walk goes through each transform's own link to its parent, so
// that link must follow every way an object changes its parent.
TEST(Objects, WorldValuesFollowTheParentThroughNewSetParentAndInstantiate) {
  engine::testing::HeadlessEngine app;
  auto* a = GameObject::New("A");
  a->transform()->set_localPosition({10, 0, 0});
  auto* b = GameObject::New("B");
  b->transform()->set_localPosition({0, 5, 0});
  b->transform()->set_localScale({2, 2, 1});
  auto* child = GameObject::New("Child", a->transform());
  child->transform()->set_localPosition({1, 1, 0});
  auto* grandchild = GameObject::New("Grandchild", child->transform());
  grandchild->transform()->set_localPosition({0, 1, 0});

  EXPECT_EQ(child->transform()->parent(), a->transform());
  EXPECT_EQ(grandchild->transform()->position(), (Vec3{11, 2, 0}));

  child->transform()->SetParent(b->transform(), false);
  EXPECT_EQ(child->transform()->parent(), b->transform());
  // B's scale applies first, then its place: 0 + 2 * 1 = 2 and 5 + 2 * 1 = 7.
  EXPECT_EQ(child->transform()->position(), (Vec3{2, 7, 0})) << "B's scale and place, not A's";
  // In B's space the grandchild is at (1, 2), so 0 + 2 * 1 = 2 and 5 + 2 * 2 = 9.
  EXPECT_EQ(grandchild->transform()->position(), (Vec3{2, 9, 0}));
  EXPECT_EQ(child->transform()->root(), b->transform());

  child->transform()->SetParent(nullptr, true);
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->position(), (Vec3{2, 7, 0}));
  EXPECT_EQ(child->transform()->localPosition(), (Vec3{2, 7, 0}));

  EXPECT_EQ(child->transform()->localScale(), (Vec3{2, 2, 1})) << "B's scale is kept as its own";
  // The child now carries the scale itself: 7 + 2 * 1 = 9, so the grandchild has not moved.
  EXPECT_EQ(grandchild->transform()->position(), (Vec3{2, 9, 0}));

  child->transform()->SetParent(a->transform(), false);
  // With false the child keeps (2, 7) as its local place, now under A, so the grandchild goes from
  // (2, 9) to (2 + 10, 9).
  EXPECT_EQ(grandchild->transform()->position(), (Vec3{12, 9, 0}));
  GameObject* copy = Instantiate(*child, b->transform(), false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), b->transform());
  // The copy's local (2, 7) under B gives 0 + 2 * 2 = 4 and 5 + 2 * 7 = 19.
  EXPECT_EQ(copy->transform()->position(), (Vec3{4, 19, 0}));
  ASSERT_EQ(copy->transform()->childCount(), 1);
  Transform* copiedGrandchild = copy->transform()->GetChild(0);
  EXPECT_EQ(copiedGrandchild->parent(), copy->transform()) << "the copy's child hangs from the copy, not the original";
  // Both scales count: the copy's own 2 puts its child at (2, 9) in B's space, and B's 2 then
  // gives 4 and 5 + 2 * 9 = 23.
  EXPECT_EQ(copiedGrandchild->position(), (Vec3{4, 23, 0}));
  EXPECT_EQ(grandchild->transform()->position(), (Vec3{12, 9, 0})) << "the original stays where it was";

  // A transform copied on its own has no place in a hierarchy yet.
  std::unique_ptr<Component> loose = child->transform()->Clone();
  const auto* looseTransform = static_cast<const Transform*>(loose.get());
  EXPECT_EQ(looseTransform->parent(), nullptr);
  // With no parent the local place is the world place; A's 10 no longer counts.
  EXPECT_EQ(looseTransform->position(), (Vec3{2, 7, 0}));
}
TEST(Objects, RefsFromAnEarlierWorldReadEmpty) {
  Ref<GameObject> stale;
  {
    // The scope ends the first engine before the second is made; the Ref alone lives on.
    engine::testing::HeadlessEngine first;
    stale = Ref<GameObject>(GameObject::New("Old"));
    EXPECT_TRUE(stale);
  }
  engine::testing::HeadlessEngine second;
  // Gives the new world an object that the old Ref could be mistaken for.
  GameObject::New("New");
  EXPECT_FALSE(stale);
}

TEST(RectTransformLayout, AnchorsPivotAndSizeDeltaPlaceTheRect) {
  engine::testing::HeadlessEngine app;
  auto* canvas = GameObject::NewUI("Canvas");
  canvas->rectTransform()->set_sizeDelta({1000, 500});
  // A pivot of zero puts the canvas's corner at the origin, so the world values below read as
  // offsets within 1000 by 500.
  canvas->rectTransform()->set_pivot({0, 0});
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect world;
  };
  // The size is the anchor span times the canvas size, plus sizeDelta; the pivot lands on its
  // point between the anchors, moved by anchored. Third case: width 1000 - 20 = 980 and x = 500 -
  // 0.5 * 980 = 10. Fourth case: x = 1000 - 10 - 100 = 890 and y = 500 - 10 - 40 = 450.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 980, 490}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {890, 450, 100, 40}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 60}, {0, 30, 1000, 60}},
  };
  for (const auto& c : cases) {
    auto* child = GameObject::NewUI("Child", canvas->transform());
    auto* rt = child->rectTransform();
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    rt->set_anchoredPosition(c.anchored);
    rt->set_sizeDelta(c.sizeDelta);
    Rect r = rt->worldRect();
    EXPECT_NEAR(r.x, c.world.x, 1e-3);
    EXPECT_NEAR(r.y, c.world.y, 1e-3);
    EXPECT_NEAR(r.width, c.world.width, 1e-3);
    EXPECT_NEAR(r.height, c.world.height, 1e-3);
  }
}

TEST(Objects, DestroyAfterADelayWaitsItsGameTimeAndSkipsAnObjectAlreadyGone) {
  engine::World world;
  auto* burst = GameObject::New("Burst");
  // The raw pointers dangle once the objects are removed; the Refs are what can still be asked
  // afterwards.
  Ref<GameObject> held(burst);
  auto* early = GameObject::New("Early");
  Ref<GameObject> earlyHeld(early);
  Destroy(burst, 3);
  Destroy(early, 3);
  Destroy(early);  // gone first: the timed destroy finds nothing
  constexpr double kStep = 0.1;
  for (int frame = 0; frame < 29; ++frame) world.RunFrame(kStep);
  EXPECT_TRUE(held) << "still there at 2.9 s";
  EXPECT_FALSE(earlyHeld);
  world.RunFrame(kStep);
  // A second step, to about 3.1 s: 0.1 has no exact binary form, so thirty of them may add up to a
  // hair under 3.
  world.RunFrame(kStep);
  EXPECT_FALSE(held) << "gone once 3 s have passed";
}
