/*
 * Checks which trigger hooks the colliders raise, in what order, and the shape tests beneath them.
 * Make puts a collider and a TriggerLog on a new object, frames run so that fixed steps find the
 * pairs, and the logged strings are compared with the expected sequence. Slide supplies motion and
 * Destroyer removes a partner from inside a hook. The overlap and point tests query the colliders
 * directly and need no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FxTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/fx/Physics.h"

namespace {

using engine::BoxCollider;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Component;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Records the trigger calls its object receives, as "enter:<other object>".
class TriggerLog : public Component {
  ENGINE_COMPONENT(TriggerLog)
 public:
  void OnTriggerEnter2D(Component& other) override { events.push_back("enter:" + other.gameObject()->name()); }
  void OnTriggerExit2D(Component& other) override { events.push_back("exit:" + other.gameObject()->name()); }
  // The 3D hooks write their own prefix, so an event sent through the wrong family of hooks shows
  // up in the comparison.
  void OnTriggerEnter(Component& other) override { events.push_back("enter3d:" + other.gameObject()->name()); }
  void OnTriggerExit(Component& other) override { events.push_back("exit3d:" + other.gameObject()->name()); }
  std::vector<std::string> events;
};

// Moves its object along x by `speed` units per fixed step.
class Slide : public Component {
  ENGINE_COMPONENT(Slide)
 public:
  // The move is per step and not scaled by time: at 0.02 s a step, 0.1 units make 5 units a
  // second.
  void FixedUpdate() override {
    Vec3 p = transform()->position();
    transform()->set_position({p.x + speed, p.y, p.z});
  }
  float speed = 0.1f;
};

using Events = std::vector<std::string>;

class Triggers : public ::testing::Test, protected fx_test::Frames {
 protected:
  // Colliders are triggers unless the test passes false. The flag is set after the collider is
  // added, but before any fixed step can pair it. The log is added last and also kept in `logs`,
  // in order of creation.
  template <class C>
  C* Make(const char* name, Vec3 at, bool trigger = true) {
    GameObject* go = GameObject::New(name);
    go->transform()->set_position(at);
    auto* c = go->AddComponent<C>();
    c->isTrigger = trigger;
    logs.push_back(go->AddComponent<TriggerLog>());
    return c;
  }
  // Finds the log through the collider's object, so it works only for objects that carry a
  // TriggerLog, as those from Make do; the result is dereferenced without a check.
  TriggerLog& Log(const Component* c) { return *c->gameObject()->GetComponent<TriggerLog>(); }
  std::vector<TriggerLog*> logs;
};

TEST_F(Triggers, BoxMovingThroughAnotherRaisesOneEnterAndOneExit) {
  auto* mover = Make<BoxCollider2D>("mover", {-3, 0, 0});
  // Solid, while the mover is a trigger: one trigger in a pair is enough, and both sides are told.
  auto* wall = Make<BoxCollider2D>("wall", {0, 0, 0}, false);
  mover->gameObject()->AddComponent<Slide>();
  // The unit boxes overlap while the centres are less than 1 apart. The mover is now at -0.5,
  // inside the wall, and the next 50 steps carry it to 4.5, past the exit at 1.
  Wait(0.5);  // 25 steps: 2.5 units
  EXPECT_EQ(Log(mover).events, (Events{"enter:wall"}));
  EXPECT_EQ(Log(wall).events, (Events{"enter:mover"}));
  EXPECT_TRUE(engine::Physics2D::IsTouching(mover, wall));
  Wait(1.0);  // through and out the other side
  EXPECT_EQ(Log(mover).events, (Events{"enter:wall", "exit:wall"}));
  EXPECT_EQ(Log(wall).events, (Events{"enter:mover", "exit:mover"}));
  EXPECT_FALSE(engine::Physics2D::IsTouching(mover, wall));
}

TEST_F(Triggers, TwoSolidCollidersRaiseNothing) {
  Make<BoxCollider2D>("a", {0, 0, 0}, false);
  Make<BoxCollider2D>("b", {0.5f, 0, 0}, false);
  Wait(0.1);
  for (TriggerLog* l : logs) EXPECT_TRUE(l->events.empty());
}

TEST_F(Triggers, OverlapTable) {
  // Unit shapes at the origin and a second shape at `at`; touching edges do not overlap.
  struct Case {
    const char* what;
    bool circleA, circleB;
    Vec3 at;
    float rotateB;
    bool overlap;
  };
  // Half the diagonal of a unit box is 0.707, so a box turned by 45 degrees at 1.3 reaches back to
  // 0.59 and misses the edge at 0.5. A circle has radius 0.5; against the side of the box at 0.95,
  // the nearest point is 0.45 away.
  const Case cases[] = {
      {"box/box apart", false, false, {2, 0, 0}, 0, false},
      {"box/box sharing area", false, false, {0.9f, 0.9f, 0}, 0, true},
      {"box/box edge to edge", false, false, {1, 0, 0}, 0, false},
      {"box/box turned corner in", false, false, {1.2f, 0, 0}, 45, true},   // corner reaches x = 0.49
      {"box/box turned corner out", false, false, {1.3f, 0, 0}, 45, false},
      {"circle/circle near", true, true, {0.9f, 0, 0}, 0, true},
      {"circle/circle touching", true, true, {1, 0, 0}, 0, false},
      {"circle/box side", true, false, {0.95f, 0, 0}, 0, true},
      {"circle/box corner gap", true, false, {0.9f, 0.9f, 0}, 0, false},  // corner 0.57 from the centre
      {"circle/box corner in", true, false, {0.8f, 0.8f, 0}, 0, true},    // corner 0.42 from the centre
      {"box/circle inside", false, true, {0.1f, 0.1f, 0}, 0, true},
  };
  for (const Case& c : cases) {
    GameObject* a = GameObject::New("a");
    GameObject* b = GameObject::New("b");
    b->transform()->set_position(c.at);
    b->transform()->set_eulerAngles({0, 0, c.rotateB});
    // The two branches have unrelated pointer types, so one is cast to the shared base to give the
    // conditional a type.
    engine::Collider2D* ca = c.circleA ? static_cast<engine::Collider2D*>(a->AddComponent<CircleCollider2D>())
                                        : a->AddComponent<BoxCollider2D>();
    engine::Collider2D* cb = c.circleB ? static_cast<engine::Collider2D*>(b->AddComponent<CircleCollider2D>())
                                        : b->AddComponent<BoxCollider2D>();
    // Asked from both sides, since the answer must not depend on which shape comes first. No frame
    // has run, so Overlaps has to use the transforms as they stand.
    EXPECT_EQ(ca->Overlaps(*cb), c.overlap) << c.what;
    EXPECT_EQ(cb->Overlaps(*ca), c.overlap) << c.what;
    // No frame runs inside the loop, so the pair is removed at once and does not linger into the
    // next case.
    engine::DestroyImmediate(a);
    engine::DestroyImmediate(b);
  }
}

TEST_F(Triggers, ScaleAndOffsetShapeTheCollider) {
  auto* box = Make<BoxCollider2D>("box", {0, 0, 0});
  box->size = {2, 1};
  box->offset = {1, 0};
  box->transform()->set_localScale({2, 1, 1});
  engine::Bounds b = box->bounds();
  // The scale applies to the offset as well as the size: the centre lands at 1 x 2 = 2 and the
  // half width is 2 x 2 / 2 = 2, giving 0..4.
  EXPECT_NEAR(b.min().x, 0.0f, 1e-5f);
  EXPECT_NEAR(b.max().x, 4.0f, 1e-5f);
  EXPECT_TRUE(box->OverlapPoint({3.9f, 0.4f}));
  EXPECT_FALSE(box->OverlapPoint({-0.1f, 0}));
  auto* circle = Make<CircleCollider2D>("circle", {10, 0, 0});
  circle->transform()->set_localScale({1, 3, 1});
  // The stretch along y sets the radius; with the x scale of 1 it would be 0.5 and the point would
  // be missed.
  EXPECT_TRUE(circle->OverlapPoint({10, 1.4f}));  // radius 0.5 x 3
}

TEST_F(Triggers, DisablingOrDestroyingACollideRaisesExitAtOnce) {
  auto* a = Make<BoxCollider2D>("a", {0, 0, 0});
  auto* b = Make<CircleCollider2D>("b", {0.5f, 0, 0});
  // Its right edge meets the left edge of b at x 0. Touching is not overlapping, so b and c never
  // pair and b logs only a.
  auto* c = Make<BoxCollider2D>("c", {-0.5f, 0, 0}, false);
  Wait(0.05);
  EXPECT_EQ(Log(a).events, (Events{"enter:b", "enter:c"}));
  b->set_enabled(false);
  // No frame has run since b was disabled: set_enabled raises the exit itself, and the disabled
  // side hears it too.
  EXPECT_EQ(Log(a).events, (Events{"enter:b", "enter:c", "exit:b"}));
  EXPECT_EQ(Log(b).events, (Events{"enter:a", "exit:a"}));
  b->set_enabled(true);
  Wait(0.05);
  EXPECT_EQ(Log(a).events.back(), "enter:b");
  // The object goes during the frames that follow, and a still receives its exit. The test does
  // not use c after this.
  engine::Destroy(c->gameObject());
  Wait(0.05);
  EXPECT_EQ(Log(a).events, (Events{"enter:b", "enter:c", "exit:b", "enter:b", "exit:c"}));
  a->gameObject()->SetActive(false);  // the inactive side hears nothing, the other side its exit
  EXPECT_EQ(Log(b).events.back(), "exit:a");
  EXPECT_EQ(Log(a).events.back(), "exit:c");
}

TEST_F(Triggers, ThreeDimensionalBoxesPairOnlyWithEachOther) {
  auto* box3a = Make<BoxCollider>("box3a", {0, 0, 0});
  auto* box3b = Make<BoxCollider>("box3b", {0.5f, 0, 0.5f});
  Make<BoxCollider>("far", {0.5f, 0, 5});  // apart in depth
  // Sits exactly where box3a is, yet 2D and 3D colliders never pair, so its log stays empty.
  auto* flat = Make<BoxCollider2D>("flat", {0, 0, 0});
  Wait(0.05);
  EXPECT_EQ(Log(box3a).events, (Events{"enter3d:box3b"}));
  EXPECT_EQ(Log(box3b).events, (Events{"enter3d:box3a"}));
  EXPECT_TRUE(Log(flat).events.empty());
  box3b->transform()->set_position({3, 0, 0});
  Wait(0.05);
  EXPECT_EQ(Log(box3a).events, (Events{"enter3d:box3b", "exit3d:box3b"}));
}

// Destroys whatever it starts to touch, at once.
class Destroyer : public Component {
  ENGINE_COMPONENT(Destroyer)
 public:
  // Runs while the pair is being reported, so the partner is gone before the physics step has
  // finished with it.
  void OnTriggerEnter2D(Component& other) override { engine::DestroyImmediate(other.gameObject()); }
};

TEST_F(Triggers, AHookThatDestroysItsPartnerEndsThePairCleanly) {
  auto* a = Make<BoxCollider2D>("a", {0, 0, 0});
  a->gameObject()->AddComponent<Destroyer>();
  Make<BoxCollider2D>("b", {0.5f, 0, 0});
  Wait(0.1);
  // The exit still arrives although b no longer exists, so every enter keeps its matching exit.
  EXPECT_EQ(Log(a).events, (Events{"enter:b", "exit:b"}));
  // A pair left behind here would refer to a destroyed collider.
  EXPECT_EQ(engine::Physics::Current()->contactCount(), 0);
}

TEST_F(Triggers, OverlapPointPicksTheNearest) {
  auto* back = Make<BoxCollider2D>("back", {0, 0, 5});
  auto* front = Make<CircleCollider2D>("front", {0, 0, -1});
  // Both shapes cover this point, and the lower z, -1 against 5, counts as nearer.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.1f, 0.1f}), front);
  // This point is 0.64 from the centre, beyond the radius of 0.5, but still inside the box, which
  // reaches 0.5 on each axis.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.45f, 0.45f}), back);  // outside the circle
  EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 2}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

}  // namespace
