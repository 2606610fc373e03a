// GameExtensions on scene objects: clearing containers, removing components,
// silencing buttons and placing cells.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "util/GameExtensions.h"

namespace {

// Selects SDL's dummy drivers during static initialisation, before any test builds an engine, then
// checks GameExtensions on small object trees. The tests differ mainly in when an effect lands:
// destroyed children stay until a frame has run, while a removed component is gone within the
// call. Cell and Badge are marker components with which the tests choose objects and tell them
// apart.
const bool kHeadlessVideo = [] {
  // The last argument 0 keeps a value that is already in the environment, so a run can still
  // choose another driver from outside.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

class Cell : public engine::Component {
  ENGINE_COMPONENT(Cell)
};
class Badge : public engine::Component {
  ENGINE_COMPONENT(Badge)
 public:
  // Tells two badges on one object apart, so a test can see which of them was removed.
  int id = 0;
};

using engine::GameObject;
using engine::Ref;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::New(name, parent->transform()); }

}  // namespace

class GameExtensionsObjectTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
};

TEST_F(GameExtensionsObjectTest, DestroyChildrenTakesEffectAtTheEndOfTheFrame) {
  GameObject* list = GameObject::New("List");
  GameObject* first = Child("A", list);
  // A Ref turns false once its object is destroyed, so it can be asked after the frame, when a raw
  // pointer could no longer be used.
  Ref<GameObject> grandchild = Child("A1", first);
  Child("B", list);
  Child("C", list);

  GameExtensions::DestroyChildren(list);
  EXPECT_EQ(list->transform()->childCount(), 3) << "still counted until the frame ends";
  app.RunFrames(1);
  EXPECT_EQ(list->transform()->childCount(), 0);
  EXPECT_FALSE(grandchild) << "children of the children go with them";

  GameExtensions::DestroyChildren(list);  // nothing to do
  app.RunFrames(1);
  // The container itself must outlive both calls; only what is below it goes.
  EXPECT_EQ(list->name(), "List");
}

TEST_F(GameExtensionsObjectTest, DestroyChildrenOfTypeSkipsInactiveDescendants) {
  GameObject* root = GameObject::New("Root");
  Ref<GameObject> active = Child("Active", root);
  active->AddComponent<Cell>();
  Ref<GameObject> inactive = Child("Inactive", root);
  inactive->AddComponent<Cell>();
  Ref<GameObject> underInactive = Child("UnderInactive", inactive.get());
  underInactive->AddComponent<Cell>();
  // Only the parent is switched off. UnderInactive is never deactivated itself, so its survival
  // shows that an inactive ancestor is enough to hide it from the search.
  inactive->SetActive(false);
  Ref<GameObject> plain = Child("Plain", root);
  // Deep hangs below an object without a Cell. It must still be found, so the search goes past
  // direct children and does not stop at objects that lack the type.
  Ref<GameObject> deep = Child("Deep", plain.get());
  deep->AddComponent<Cell>();

  GameExtensions::DestroyChildren<Cell>(root);
  EXPECT_TRUE(active) << "deferred to the end of the frame";
  app.RunFrames(1);
  EXPECT_FALSE(active);
  EXPECT_FALSE(deep);
  EXPECT_TRUE(plain) << "an object without the type stays";
  EXPECT_TRUE(inactive);
  EXPECT_TRUE(underInactive);

  // The search starts at the given object itself, so a caller that wants to keep its container
  // must not pass one that carries the type.
  Ref<GameObject> carrier = GameObject::New("Carrier");
  carrier->AddComponent<Cell>();
  GameExtensions::DestroyChildren<Cell>(carrier.get());
  app.RunFrames(1);
  EXPECT_FALSE(carrier) << "the given object goes too when it carries the type";
}

TEST_F(GameExtensionsObjectTest, DestroyComponentRemovesTheFirstOneAtOnce) {
  GameObject* copy = GameObject::New("HealthBarCopy");
  copy->AddComponent<Badge>()->id = 1;
  copy->AddComponent<Badge>()->id = 2;
  copy->AddComponent<Cell>();

  GameExtensions::DestroyComponent<Badge>(copy);
  // No frame runs between the calls, so this sees the state right after the removal. Of the ids 1
  // and 2, the lookup now finds 2.
  ASSERT_NE(copy->GetComponent<Badge>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Badge>()->id, 2) << "only the first is removed, within the call";
  EXPECT_NE(copy->GetComponent<Cell>(), nullptr);
  GameExtensions::DestroyComponent<Badge>(copy);
  EXPECT_EQ(copy->GetComponent<Badge>(), nullptr);
  GameExtensions::DestroyComponent<Badge>(copy);  // none left: nothing happens
  EXPECT_NE(copy->GetComponent<Cell>(), nullptr);
}

TEST_F(GameExtensionsObjectTest, RemoveAllClickListenersSilencesBoundAndRunTimeListeners) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  GameObject* go = engine::NewUIObject("Locker", canvas->transform(), {200, 100});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  Badge* target = go->AddComponent<Badge>();
  int bound = 0, runtime = 0, later = 0;
  // One listener is bound to a target and the next is added at run time. They are registered
  // through different calls, and the clearing has to reach both.
  button->onClick.AddPersistentListener("Badge.Open", target, [&](engine::Object*) { ++bound; });
  button->onClick.AddListener([&] { ++runtime; });

  const engine::Vec2 centre{270, 480};
  app.Tap(centre);
  app.RunFrames(1);
  // These two must hold before the clearing is tested: if the tap missed the button, counters that
  // stay at 1 later would prove nothing.
  ASSERT_EQ(bound, 1) << "the tap reaches the button";
  ASSERT_EQ(runtime, 1);

  GameExtensions::RemoveAllClickListeners(button);
  app.Tap(centre);
  app.RunFrames(1);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(runtime, 1);

  // Clearing empties the event but leaves it usable, so code that replaces a handler clears first
  // and adds its own afterwards.
  button->onClick.AddListener([&] { ++later; });  // the locker's own handler still works
  app.Tap(centre);
  app.RunFrames(1);
  EXPECT_EQ(later, 1);
  // The sum is 1 + 1 from the first tap; neither old listener came back with the new one.
  EXPECT_EQ(bound + runtime, 2);
}

TEST_F(GameExtensionsObjectTest, SetParentAndResetScaleKeepsTheWorldPosition) {
  GameObject* container = GameObject::New("Container");
  container->transform()->set_position({10, 0, 0});
  container->transform()->set_localScale({2, 2, 2});
  GameObject* cell = GameObject::New("Cell");
  // The container is moved and scaled as well, so keeping the world position and keeping the local
  // position would give different numbers.
  cell->transform()->set_position({4, 6, 0});
  cell->transform()->set_localScale({3, 3, 3});

  GameExtensions::SetParentAndResetScale(cell->transform(), container->transform());
  EXPECT_EQ(cell->transform()->parent(), container->transform());
  // The scale is reset in local terms, so it is not the world size that is kept: the cell was 3
  // times its size and is now 2 times, taken from the container.
  EXPECT_EQ(cell->transform()->localScale(), engine::Vec3::One());
  EXPECT_NEAR(cell->transform()->localPosition().x, -3, 1e-5);  // (4 - 10) / 2
  // (6 - 0) / 2
  EXPECT_NEAR(cell->transform()->localPosition().y, 3, 1e-5);
}
