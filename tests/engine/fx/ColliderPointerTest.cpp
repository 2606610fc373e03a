/*
 * Feeds touches through the input service and checks which mouse-style calls reach a component
 * sitting on the same object as a box collider. The fixture builds a camera, a box and a logging
 * component; each test then sends touches given in world points and compares the logged calls, in
 * order, with what it expects. Some tests also ask the collider pointer which collider it holds as
 * pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FxTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/fx/ColliderPointer.h"
#include "engine/fx/Physics.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace {

using engine::BoxCollider2D;
using engine::Camera;
using engine::Component;
using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

class PressLog : public Component {
  ENGINE_COMPONENT(PressLog)
 public:
  void OnMouseDown() override { calls.push_back("down"); }
  void OnMouseUp() override { calls.push_back("up"); }
  void OnMouseUpAsButton() override { calls.push_back("button"); }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class ColliderPresses : public ::testing::Test, protected fx_test::Frames {
 protected:
  void SetUp() override {
    camera = GameObject::New("Main Camera")->AddComponent<Camera>();
    camera->set_enabled(true);
    camera->gameObject()->set_tag("MainCamera");
    camera->transform()->set_position({0, 0, -10});
    // The box stays at the origin with size 2 by 2, so it spans -1 to 1 on both axes: {0.5, 0.5}
    // lies on it and {5, 5} well off it.
    box = GameObject::New("button")->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    log = box->gameObject()->AddComponent<PressLog>();
    RunFrames(1);
  }
  // Screen point of a world point through the camera.
  Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(Vec3(world)).xy(); }
  // Runs a frame for every touch pushed, so the calls it causes are in the log on return and two
  // phases never share a frame.
  void Touch(TouchPhase phase, Vec2 world, int finger = 0) {
    world_input().PushTouch(finger, phase, Screen(world), 0);
    RunFrames(1);
  }
  engine::InputSystem& world_input() { return world.Service<engine::InputSystem>(); }

  Camera* camera = nullptr;
  BoxCollider2D* box = nullptr;
  PressLog* log = nullptr;
};

TEST_F(ColliderPresses, PressAndReleaseOnTheColliderIsAButtonClick) {
  EXPECT_EQ(engine::Physics2D::RaycastScreenPoint(Screen({0.5f, 0.5f})), box);
  Touch(TouchPhase::Began, {0.5f, 0.5f});
  EXPECT_EQ(log->calls, (Calls{"down"}));
  EXPECT_EQ(world.Service<engine::ColliderPointer>().pressed(), box);
  Touch(TouchPhase::Moved, {0.2f, 0.2f});
  Touch(TouchPhase::Ended, {0.2f, 0.2f});
  EXPECT_EQ(log->calls, (Calls{"down", "up", "button"}));
}

// The release at {5, 5} still sends "up" to the box that took the press, but no "button"; a cancel
// does the same even over the box.
TEST_F(ColliderPresses, ReleaseElsewhereOrCancelGivesUpOnly) {
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {5, 5});
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Canceled, {0, 0});
  EXPECT_EQ(log->calls, (Calls{"down", "up", "down", "up"}));
}

TEST_F(ColliderPresses, PressesElsewhereOrBlockedOrOnAnotherFingerAreIgnored) {
  Touch(TouchPhase::Began, {5, 5});
  Touch(TouchPhase::Ended, {0, 0});  // released over it, pressed elsewhere
  EXPECT_TRUE(log->calls.empty());

  world.Service<engine::ColliderPointer>().blockedAt = [](Vec2) { return true; };
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_TRUE(log->calls.empty());
  // Lifts the block so the presses below can reach the box again.
  world.Service<engine::ColliderPointer>().blockedAt = nullptr;

  Touch(TouchPhase::Began, {0, 0}, 0);
  Touch(TouchPhase::Began, {0, 0}, 1);  // a second finger while the first is held
  Touch(TouchPhase::Ended, {0, 0}, 1);
  EXPECT_EQ(log->calls, (Calls{"down"}));
  Touch(TouchPhase::Ended, {0, 0}, 0);
  EXPECT_EQ(log->calls, (Calls{"down", "up", "button"}));
}

// The log is destroyed along with the box's object, so the check reads the pointer's state and not
// log->calls.
TEST_F(ColliderPresses, ColliderDestroyedWhileHeldGetsNoCalls) {
  Touch(TouchPhase::Began, {0, 0});
  engine::DestroyImmediate(box->gameObject());
  Touch(TouchPhase::Ended, {0, 0});  // nothing left to call; must not touch freed memory
  EXPECT_EQ(world.Service<engine::ColliderPointer>().pressed(), nullptr);
}

TEST_F(ColliderPresses, DisabledColliderIsNotHit) {
  box->set_enabled(false);
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_TRUE(log->calls.empty());
}

}  // namespace
