// Joystick target movement: a real on-screen joystick (radius 100, centred
// on the screen point (270, 480) of an overlay canvas) steers a target
// between two corners, moveSpeed 5 per frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/PlayerMoveController.h"

namespace {

constexpr engine::Vec2 kStickCentre{270, 480};

// Builds the stick, the mover and its target, then runs one frame so the components are set up
// before the first touch. Later calls depend on `held`, which tells whether the finger is already
// down.
struct Steering {
  explicit Steering(engine::testing::HeadlessEngine& engine) : app(engine) {
    // The dummy driver needs no display; the final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* base = engine::NewUIObject("Joystick", canvas->transform(), {200, 200});
    base->AddComponent<engine::Image>();
    stick = base->AddComponent<engine::Joystick>();
    stick->radius = 100;
    mover = engine::GameObject::New("Mover")->AddComponent<PlayerMoveController>();
    mover->inputControl = engine::Ref<engine::Joystick>(stick);
    target = engine::GameObject::New("Target")->transform();
    // The target's depth of 3 differs from the corners' 0, so a clamp that also took over z would
    // be noticed.
    target->set_position({0, 0, 3});
    mover->target = engine::Ref<engine::Transform>(target);
    lower = engine::GameObject::New("Lower")->transform();
    lower->set_position({-20, -20, 0});
    upper = engine::GameObject::New("Upper")->transform();
    upper->set_position({20, 20, 0});
    mover->boundaryTransform1 = engine::Ref<engine::Transform>(lower);
    mover->boundaryTransform2 = engine::Ref<engine::Transform>(upper);
    app.RunFrame();
  }
  // Holds the stick at deflection (h, v) for one frame; the target's move in it.
  engine::Vec3 Hold(engine::Vec2 deflection) {
    const engine::Vec3 before = target->position();
    // A finger goes down once and then moves: the first hold sends Began, later ones Moved, until
    // Release resets it.
    const engine::TouchPhase phase = held ? engine::TouchPhase::Moved : engine::TouchPhase::Began;
    // The factor equals the stick's radius, so a deflection of 1 is the rim; (0.1, 0) puts the
    // finger at (280, 480).
    Push(phase, kStickCentre + deflection * 100);
    held = true;
    app.RunFrame();
    return target->position() - before;
  }
  engine::Vec3 Release() {
    const engine::Vec3 before = target->position();
    Push(engine::TouchPhase::Ended, kStickCentre);
    held = false;
    // The move is summed over two frames, so a target that drifted on after the release would be
    // caught.
    app.RunFrame();
    app.RunFrame();
    return target->position() - before;
  }
  void Push(engine::TouchPhase phase, engine::Vec2 at) {
    app.world().Service<engine::InputSystem>().PushTouch(0, phase, at, app.world().time().unscaledTime);
  }

  engine::testing::HeadlessEngine& app;
  engine::Joystick* stick = nullptr;
  PlayerMoveController* mover = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* lower = nullptr;
  engine::Transform* upper = nullptr;
  bool held = false;
};

void ExpectMove(engine::Vec3 moved, engine::Vec3 expected, const std::string& what) {
  EXPECT_NEAR(moved.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(moved.y, expected.y, 1e-3) << what;
  // Exact, unlike x and y, since steering must not touch the depth at all.
  EXPECT_EQ(moved.z, 0.0f) << what;
}

// The deflection is scaled until its larger axis moves 5: (0.3, -0.6) divided by 0.6 is (0.5, -1),
// which moves (2.5, -5). A diagonal therefore moves 5 on both axes, and a slight push is as fast
// as a full one.
TEST(PlayerMoveController, OnlyTheDirectionOfTheStickCountsAtFiveUnitsAFrame) {
  struct Case {
    const char* name;
    engine::Vec2 deflection;
    engine::Vec3 perFrame;
  };
  const Case cases[] = {
      {"slightly right", {0.1f, 0}, {5, 0}},
      {"fully right", {1, 0}, {5, 0}},
      {"fully left", {-1, 0}, {-5, 0}},
      {"diagonal up-right", {0.5f, 0.5f}, {5, 5}},
      {"mostly down", {0.3f, -0.6f}, {2.5f, -5}},
      {"mostly left, a little up", {-0.8f, 0.2f}, {-5, 1.25f}},
  };
  for (const Case& c : cases) {
    // A new engine for each case puts the target back at the origin, far enough from the bounds
    // for two free moves.
    engine::testing::HeadlessEngine app;
    Steering s(app);
    ExpectMove(s.Hold(c.deflection), c.perFrame, std::string(c.name) + ", first frame");
    ExpectMove(s.Hold(c.deflection), c.perFrame, std::string(c.name) + ", second frame");
    ExpectMove(s.Release(), {0, 0, 0}, std::string(c.name) + ", released");
    EXPECT_EQ(s.stick->Horizontal(), 0.0f) << c.name;
    EXPECT_EQ(s.stick->Vertical(), 0.0f) << c.name;
  }
}

TEST(PlayerMoveController, TheCornersBoundTheTargetAndCanMoveStopsIt) {
  engine::testing::HeadlessEngine app;
  Steering s(app);
  // 2 units from the right bound, so a step of 5 is cut to 2 and the next to 0. The axes are
  // clamped separately: pushed up-right at the bound, the target still climbs by 5.
  s.target->set_position({18, 0, 3});
  ExpectMove(s.Hold({1, 0}), {2, 0}, "reaches the right bound");
  ExpectMove(s.Hold({1, 0}), {0, 0}, "pushed right at the bound");
  ExpectMove(s.Hold({0.5f, 0.5f}), {0, 5}, "pushed up-right at the bound");
  EXPECT_FLOAT_EQ(s.target->position().z, 3);

  s.mover->canMove = false;
  ExpectMove(s.Hold({-1, -0.5f}), {0, 0}, "canMove off");
  s.mover->canMove = true;
  ExpectMove(s.Hold({-1, -0.5f}), {-5, -2.5f}, "canMove on again");

  // The target stands at (15, 2.5) here. Clamping puts it on the shared corner within one frame,
  // further than a normal step, and leaves z at 3.
  s.lower->set_position({3, 4, 0});
  s.upper->set_position({3, 4, 0});
  s.Hold({0.2f, -1});
  EXPECT_EQ(s.target->position(), engine::Vec3(3, 4, 3)) << "both corners at one point";
  ExpectMove(s.Hold({-1, 1}), {0, 0}, "pinned there");
}

}  // namespace
