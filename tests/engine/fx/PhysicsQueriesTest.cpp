// The 3D queries over box colliders (a ray, a sphere, layer masks) and the
// rigid body that the fixed step moves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "FxTestSupport.h"
#include "engine/fx/Collider.h"
#include "engine/fx/Physics.h"
#include "engine/fx/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics3D;
using engine::RaycastHit;
using engine::Vec3;

constexpr int kGround = 8;
constexpr int kOther = 9;
// Turns a layer number into its bit, so masks combine with |: layers 8 and 9 give 256 | 512 = 768.
constexpr int Mask(int layer) { return 1 << layer; }

class PhysicsQueries : public ::testing::Test, protected fx_test::Frames {
 protected:
  // `at` is the centre of the box, so each face lies half of `size` away from it. Size and trigger
  // flag are set after the component is added but before any query or step uses them.
  BoxCollider* Box(const char* name, Vec3 at, Vec3 size, int layer = kGround, bool trigger = false) {
    GameObject* object = GameObject::New(name);
    object->set_layer(layer);
    object->transform()->set_position(at);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
};

TEST_F(PhysicsQueries, ARayFromATiltedCameraMeetsTheGroundWhereThatPixelShowsIt) {
  // A floor whose top is y 0, seen from high up and behind.
  BoxCollider* ground = Box("Ground", {0, -0.5f, 20}, {40, 1, 80});
  GameObject* eye = GameObject::New("Eye");
  eye->transform()->set_position({0, 20, -5.7f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->tiltDegrees = 60;
  camera->orthographicSize = 9;
  // The floor spans x -20..20 and z -20..60, wide enough for all three rays to land on its top and
  // not run past an edge.
  for (engine::Vec2 pixel : {engine::Vec2{270, 480}, engine::Vec2{40, 120}, engine::Vec2{500, 900}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics3D::Raycast(camera->ScreenPointToRay(pixel), hit, 100, Mask(kGround))) << pixel.x;
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    // Projecting the hit back must return the starting pixel, so ScreenPointToRay and
    // WorldToScreenPoint have to stay inverses under the tilt.
    const Vec3 drawn = camera->WorldToScreenPoint(hit.point);
    EXPECT_NEAR(drawn.x, pixel.x, 0.05f);
    EXPECT_NEAR(drawn.y, pixel.y, 0.05f);
  }
}

TEST_F(PhysicsQueries, ARayTakesTheNearestBoxOfItsMaskWithinItsLength) {
  Box("Far", {0, 0, 10}, {1, 1, 1});
  // A trigger, which shows that rays meet triggers as well as solid boxes.
  BoxCollider* near = Box("Near", {0, 0, 5}, {1, 1, 1}, kGround, true);
  Box("Nearer", {0, 0, 2}, {1, 1, 1}, kOther);
  const engine::Ray ray{{0, 0, 0}, {0, 0, 2}};  // any length of direction
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast(ray, hit, 100, Mask(kGround)));
  EXPECT_EQ(hit.collider, near);
  // The front face is at 5 - 0.5 = 4.5. The direction has length 2, so a distance counted in
  // multiples of it would be 2.25; the result is in world units instead.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  // The length limit is in world units too: 4 stops short of the face at 4.5.
  EXPECT_FALSE(Physics3D::Raycast(ray, hit, 4, Mask(kGround)));
  // With both layers in the mask the box at z 2 wins, since its face at 1.5 comes before 4.5.
  ASSERT_TRUE(Physics3D::Raycast(ray, hit, 100, Mask(kOther) | Mask(kGround)));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Nearer");
  // A ray that starts inside a box does not meet that box.
  EXPECT_FALSE(Physics3D::Raycast({{0, 0, 10}, {0, 0, 1}}, hit, 100, Mask(kGround)));
}

TEST_F(PhysicsQueries, ASphereTouchesABoxWithinItsRadiusOfItsLayers) {
  // A box spanning x -0.5..0.5 (turned a quarter about z, which changes
  // nothing for a square) and one on another layer.
  BoxCollider* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  box->transform()->set_eulerAngles({0, 0, 90});
  Box("Other", {0, 0, 0}, {1, 1, 1}, kOther);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Distances run from the surface, not the centre: 0.99 - 0.5 = 0.49 is within the radius and
  // 1.01 - 0.5 = 0.51 is not. A point inside has distance 0, never a negative one.
  const struct {
    const char* what;
    Vec3 centre;
    float distance;  // to the box; infinite for none
    bool touches;    // with a radius of 0.5
  } cases[] = {
      {"inside", {0, 0, 0}, 0, true},
      {"just within the radius", {0.99f, 0, 0}, 0.49f, true},
      {"just beyond the radius", {1.01f, 0, 0}, 0.51f, false},
      {"beyond along z", {0, 0, 1.01f}, 0.51f, false},
      {"a NaN coordinate is no point", {nan, 0, 0}, std::numeric_limits<float>::infinity(), false},
      {"NaN beside a point inside", {0, 0, nan}, std::numeric_limits<float>::infinity(), false},
  };
  // Shared by all cases on purpose: OverlapSphere has to replace the contents, or the box found in
  // an earlier case would still be there when none is expected.
  std::vector<Collider*> found;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The difference of two infinities is NaN, so infinite distances get their own check.
    if (std::isinf(c.distance)) {
      EXPECT_TRUE(std::isinf(box->DistanceTo(c.centre)));
    } else {
      EXPECT_NEAR(box->DistanceTo(c.centre), c.distance, 1e-5f);
    }
    Physics3D::OverlapSphere(c.centre, 0.5f, Mask(kGround), found);
    EXPECT_EQ(found, c.touches ? std::vector<Collider*>{box} : std::vector<Collider*>{});
    EXPECT_EQ(Physics3D::CheckSphere(c.centre, 0.5f, Mask(kGround)), c.touches);
  }
  // An empty mask matches no layer, even with the sphere at the centre of both boxes.
  EXPECT_FALSE(Physics3D::CheckSphere({0, 0, 0}, 0.5f, 0));
  Physics3D::OverlapSphere({0, 0, 0}, 0.1f, Mask(kGround) | Mask(kOther), found);
  EXPECT_EQ(found.size(), 2u);
}

TEST_F(PhysicsQueries, ABodyFallsUnderGravityUnlessKinematic) {
  GameObject* falling = GameObject::New("Falling");
  falling->transform()->set_position({0, 10, 0});
  auto* body = falling->AddComponent<engine::Rigidbody>();
  GameObject* held = GameObject::New("Held");
  held->transform()->set_position({0, 10, 0});
  held->AddComponent<engine::Rigidbody>()->isKinematic = true;
  GameObject* thrown = GameObject::New("Thrown");
  auto* throwBody = thrown->AddComponent<engine::Rigidbody>();
  throwBody->useGravity = false;
  throwBody->velocity = {0, 0, 15};
  Wait(1);
  // Half of 9.81 over one second is 4.905. Stepping at 0.02 s drifts from that by about 0.1, which
  // the tolerance covers.
  EXPECT_NEAR(falling->transform()->position().y, 10 - 4.905f, 0.15f);
  // One fixed step changes the speed by about 0.2, so 0.3 allows the frames to end one step early
  // or late. The thrown body moves 0.3 per step, hence its 0.4.
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.3f);
  EXPECT_EQ(held->transform()->position(), (Vec3{0, 10, 0}));
  EXPECT_NEAR(thrown->transform()->position().z, 15, 0.4f);
  // A body on an inactive object stays where it is.
  falling->SetActive(false);
  const float y = falling->transform()->position().y;
  Wait(0.5);
  // Exact equality, because not a single step may move the body once its object is inactive.
  EXPECT_EQ(falling->transform()->position().y, y);
}

}  // namespace
