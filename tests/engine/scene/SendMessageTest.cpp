// Messages by method name: every component of the receiver that registered
// the method as a named action is called, with the object argument when the
// action takes one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/scene/SendMessage.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// Two receiver types that answer "Ring" and one bystander that does not.
class Bell : public Component {
  ENGINE_COMPONENT(Bell)
 public:
  // Keeps one entry per ring, in order, including null when the message carried no object.
  std::vector<Object*> rungWith;
  // Empty unless a test sets it. When set, ringing this bell destroys that component.
  Ref<Component> removeOnRing;
};
class Chime : public Component {
  ENGINE_COMPONENT(Chime)
 public:
  int rung = 0;
};
class Wall : public Component {
  ENGINE_COMPONENT(Wall)
};

// Actions are registered as component type, dot, method, and SendMessage is given only the part
// after the dot. "Ring" therefore matches both Bell.Ring and Chime.Ring, though one takes an
// object and the other nothing.
void RegisterRing() {
  ActionRegistry::RegisterObject<Bell>("Bell.Ring", [](Bell& bell, Object* with) {
    bell.rungWith.push_back(with);
    // Destroys at once and not at the end of the frame, so the component is already gone while the
    // same message is still being delivered.
    if (Component* doomed = bell.removeOnRing.get()) DestroyImmediate(doomed);
  });
  ActionRegistry::Register<Chime>("Chime.Ring", [](Chime& chime) { ++chime.rung; });
  ActionRegistry::RegisterInt<Chime>("Chime.Count", [](Chime& chime, int n) { chime.rung += n; });
}

TEST(SendMessage, ReachesEveryComponentThatHasTheMethodWithItsArgument) {
  engine::testing::HeadlessEngine app;
  RegisterRing();
  GameObject* tower = GameObject::New("Tower");
  tower->AddComponent<Wall>();
  Bell* first = tower->AddComponent<Bell>();
  Chime* chime = tower->AddComponent<Chime>();
  Bell* second = tower->AddComponent<Bell>();
  second->set_enabled(false);  // a message is no lifecycle hook
  GameObject* sender = GameObject::New("Sender");

  // The result counts the components that were called: two bells and one chime. The wall has no
  // such action and is passed over.
  EXPECT_EQ(SendMessage(tower, "Ring", sender), 3);
  EXPECT_EQ(first->rungWith, std::vector<Object*>{sender});
  EXPECT_EQ(second->rungWith, std::vector<Object*>{sender});
  EXPECT_EQ(chime->rung, 1) << "an action without an argument is called bare";

  tower->SetActive(false);
  EXPECT_EQ(SendMessage(tower, "Ring"), 3) << "an inactive object still answers";
  // The bell's action wants an object but the message has none, so it is still called and gets
  // null.
  EXPECT_EQ(first->rungWith.back(), nullptr);
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
}

TEST(SendMessage, NoReceiverIsQuietAndAWrongArgumentKindIsRefused) {
  engine::testing::HeadlessEngine app;
  RegisterRing();
  GameObject* wall = GameObject::New("Wall");
  wall->AddComponent<Wall>();
  EXPECT_EQ(SendMessage(wall, "Ring", wall), 0);
  EXPECT_EQ(SendMessage(wall, "NoSuchMethod"), 0);
  EXPECT_EQ(SendMessage(nullptr, "Ring"), 0);
  // Checked before the wrong-kind call below, so it covers all three quiet cases: no matching
  // component action, an unknown method, and a null receiver.
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning), 0);

  Chime* chime = GameObject::New("Chime")->AddComponent<Chime>();
  // Here the component does have the method, so the mismatch is logged as an error instead of
  // passing quietly.
  EXPECT_EQ(SendMessage(chime->gameObject(), "Count", wall), 0) << "Count takes a number, not an object";
  EXPECT_EQ(chime->rung, 0);
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1);
}

TEST(SendMessage, AComponentRemovedByAnEarlierReceiverIsSkipped) {
  engine::testing::HeadlessEngine app;
  RegisterRing();
  GameObject* tower = GameObject::New("Tower");
  Bell* bell = tower->AddComponent<Bell>();
  Chime* chime = tower->AddComponent<Chime>();
  // The bell was added first and is called first, so the chime is destroyed before its turn comes.
  bell->removeOnRing = chime;
  // Only the bell counts: the removed chime is neither called nor included.
  EXPECT_EQ(SendMessage(tower, "Ring"), 1);
  // Asks the object again, because the chime pointer no longer refers to a live component.
  EXPECT_EQ(tower->GetComponent<Chime>(), nullptr);
  EXPECT_EQ(bell->rungWith.size(), 1u);
}

}  // namespace
