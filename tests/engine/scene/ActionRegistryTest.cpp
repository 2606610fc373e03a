// Named actions bound from content, and resource lookups by path.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Objects.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// Has one field for each kind of argument, so a test can tell from the changed field which action
// ran and with what value.
class Door : public Component {
  ENGINE_COMPONENT(Door)
 public:
  int opened = 0;
  float speed = 0;
  std::string label;
  Object* key = nullptr;
};

// Call this after the HeadlessEngine is made, because registrations belong to the current world.
// Each action takes a different argument kind: none, float, text and object.
void RegisterDoorActions() {
  ActionRegistry::Register<Door>("Door.Open", [](Door& d) { ++d.opened; });
  ActionRegistry::RegisterFloat<Door>("Door.SetSpeed", [](Door& d, float v) { d.speed = v; });
  ActionRegistry::RegisterText<Door>("Door.SetLabel", [](Door& d, const std::string& t) { d.label = t; });
  ActionRegistry::RegisterObject<Door>("Door.UseKey", [](Door& d, Object* o) { d.key = o; });
}

}  // namespace

TEST(ActionRegistry, BoundCallsReachTheComponentWithTheirArgument) {
  engine::testing::HeadlessEngine app;
  RegisterDoorActions();
  auto* go = GameObject::New("Gate");
  auto* door = go->AddComponent<Door>();
  auto* key = GameObject::New("Key");

  // Add only stores target, action name and argument. Nothing reaches the door until Invoke, which
  // then runs all four entries.
  BoundEvent onTap;
  onTap.Add(go, "Door.Open");                        // an object target finds the component
  onTap.Add(door, "Door.SetSpeed", ActionArg::Float(2.5f));
  onTap.Add(door, "Door.SetLabel", ActionArg::Text("north"));
  onTap.Add(door, "Door.UseKey", ActionArg::ObjectRef(key));
  onTap.Invoke();
  EXPECT_EQ(door->opened, 1);
  EXPECT_FLOAT_EQ(door->speed, 2.5f);
  EXPECT_EQ(door->label, "north");
  EXPECT_EQ(door->key, key);
}

// Covers three ways a direct call can fail, each of which returns false and logs one error: an
// unknown name, an argument of the wrong kind, and a target without the component.
TEST(ActionRegistry, BadCallsAreLoggedAndSkipped) {
  engine::testing::HeadlessEngine app;
  RegisterDoorActions();
  auto* door = GameObject::New("Gate")->AddComponent<Door>();
  auto* bare = GameObject::New("Bare");
  EXPECT_FALSE(ActionRegistry::Invoke(door, "Door.Slam"));
  EXPECT_FALSE(ActionRegistry::Invoke(door, "Door.SetSpeed", ActionArg::Text("fast")));
  EXPECT_FALSE(ActionRegistry::Invoke(bare, "Door.Open"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 3);
  // The refused text argument must not have been converted or written as some default speed. The
  // field starts at 0, so this shows the action body did not run with another value.
  EXPECT_FLOAT_EQ(door->speed, 0);

  // Bound while the door is alive, so the entry has to notice by itself that its target has gone.
  BoundEvent e;
  e.Add(door, "Door.Open");
  Destroy(door->gameObject());
  // Runs a frame so that the destruction has taken effect before the event fires.
  app.RunFrame();
  e.Invoke();  // the target is gone: nothing runs, nothing crashes
  // Still the three errors from above: a destroyed target is skipped silently, unlike a live
  // object that lacks the component.
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 3);
}

// One name may hold one entry per argument kind. Each entry here writes a different field, so a
// wrong pick would show up in the checks.
TEST(ActionRegistry, OverloadsOfOneNameArePickedByTheArgumentKind) {
  engine::testing::HeadlessEngine app;
  auto* door = GameObject::New("Gate")->AddComponent<Door>();
  auto* key = GameObject::New("Key");
  ActionRegistry::RegisterInt<Door>("Door.Set", [](Door& d, int v) { d.opened = v; });
  ActionRegistry::RegisterFloat<Door>("Door.Set", [](Door& d, float v) { d.speed = v; });
  ActionRegistry::RegisterText<Door>("Door.Set", [](Door& d, const std::string& t) { d.label = t; });
  ActionRegistry::RegisterObject<Door>("Door.Set", [](Door& d, Object* o) { d.key = o; });
  // A second registration of a kind replaces that kind's entry only.
  ActionRegistry::RegisterInt<Door>("Door.Set", [](Door& d, int v) { d.opened = 10 * v; });

  // The int entry was registered twice. The later one multiplies by ten, so 3 becomes 30; the
  // first would have left 3. The other kinds keep their entries.
  EXPECT_TRUE(ActionRegistry::Invoke(door, "Door.Set", ActionArg::Int(3)));
  EXPECT_TRUE(ActionRegistry::Invoke(door, "Door.Set", ActionArg::Float(0.5f)));
  EXPECT_TRUE(ActionRegistry::Invoke(door, "Door.Set", ActionArg::Text("west")));
  EXPECT_TRUE(ActionRegistry::Invoke(door, "Door.Set", ActionArg::ObjectRef(key)));
  EXPECT_EQ(door->opened, 30);
  EXPECT_FLOAT_EQ(door->speed, 0.5f);
  EXPECT_EQ(door->label, "west");
  EXPECT_EQ(door->key, key);

  // Once a name has several entries, the kind must match one of them. Neither a bare call nor an
  // asset argument has an entry here, so both are refused with an error.
  EXPECT_FALSE(ActionRegistry::Invoke(door, "Door.Set")) << "no entry takes no argument";
  EXPECT_FALSE(ActionRegistry::Invoke(door, "Door.Set", ActionArg::Asset(1)));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 2);
  // The value from the earlier int call is unchanged, so neither refused call fell through to the
  // int entry.
  EXPECT_EQ(door->opened, 30);
}

// With a single entry there is nothing to choose between, so the call goes to it directly. That
// entry then decides whether the argument fits.
TEST(ActionRegistry, ANameWithOneEntryTakesAnyCallAsBefore) {
  engine::testing::HeadlessEngine app;
  RegisterDoorActions();
  auto* door = GameObject::New("Gate")->AddComponent<Door>();
  EXPECT_TRUE(ActionRegistry::Invoke(door, "Door.Open", ActionArg::Int(4))) << "an action without argument ignores one";
  EXPECT_EQ(door->opened, 1);
  EXPECT_EQ(ActionRegistry::ArgKindOf("Door.SetSpeed"), ActionArgKind::Float);
  // Kinds are compared strictly: an int is not widened to float, even for a value such as 4 that a
  // float holds exactly.
  EXPECT_FALSE(ActionRegistry::Invoke(door, "Door.SetSpeed", ActionArg::Int(4)));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
}

TEST(Resources, TemplatesLoadByPathAndUnsafePathsAreRefused) {
  engine::testing::HeadlessEngine app;
  // The factory is registered under a path, and Load finds it by that same string. No file on disk
  // is involved.
  Template::Register("Prefabs/Lamp", [](Transform* parent) { return GameObject::New("Lamp", parent); });
  auto lamp = Resources::Load<Template>("Prefabs/Lamp");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->name(), "Lamp");
  EXPECT_FALSE(Resources::Load<Template>("Prefabs/Missing"));

  auto root = app.dataFolder() / "content";
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data" / "greeting.txt") << "hello";
  // This file really exists one level above the content root. The lookups below that climb out
  // therefore fail because of their path, not because there is nothing to find.
  std::ofstream(app.dataFolder() / "secret.txt") << "no";
  Resources::set_contentRoot(root);
  // The path is given without its extension; the list supplies the endings to try, so this finds
  // Data/greeting.txt under the root.
  EXPECT_TRUE(Resources::Locate("Data/greeting", {".txt"}));
  EXPECT_FALSE(Resources::Locate("../secret", {".txt"}));
  // An absolute path is refused as well. The empty ending means the name would be tried just as
  // written.
  EXPECT_FALSE(Resources::Locate("/etc/passwd", {""}));
  // Starts inside a real folder but climbs two levels, from content/Data to the data folder, so
  // checking only the start of the path would not catch it.
  EXPECT_FALSE(Resources::Locate("Data/../../secret", {".txt"}));
  // The root is set through a static call, so it is put back for the tests that run afterwards.
  Resources::set_contentRoot(ENGINE_CONTENT_DIR);
}

TEST(Resources, LoadAsyncCompletesOnTheNextFrame) {
  engine::testing::HeadlessEngine app;
  Template::Register("Prefabs/Later", [](Transform* parent) { return GameObject::New("Later", parent); });
  auto request = Resources::LoadAsync<Template>("Prefabs/Later");
  // The request must not finish inside the call, even though the template is already registered,
  // so callers can rely on one order of events.
  EXPECT_FALSE(request->isDone());
  app.RunFrame();
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->asset());
}

// The release steps add 1 and 10, so the total shows which of them ran: 11 means each ran once,
// while 1 or 10 would mean one was left out.
TEST(Resources, UnloadUnusedAssetsRunsEveryReleaseStepOnALaterFrameAndForgetsThemWithTheWorld) {
  int released = 0;
  {
    engine::testing::HeadlessEngine app;
    Resources::AddUnusedAssetRelease([&released] { ++released; });
    Resources::AddUnusedAssetRelease([&released] { released += 10; });
    auto unload = Resources::UnloadUnusedAssets();
    // The call only schedules the work. No step may run before the next frame.
    EXPECT_FALSE(unload->isDone());
    EXPECT_EQ(released, 0);
    app.RunFrame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(released, 11);
  }
  // The first engine ended with the block above, and its release steps with it. Had they stayed
  // registered, this second unload would bring the total to 22.
  engine::testing::HeadlessEngine fresh;
  auto unload = Resources::UnloadUnusedAssets();
  fresh.RunFrame();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(released, 11);
}
