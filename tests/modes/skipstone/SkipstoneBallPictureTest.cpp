// The ball's flat picture: it keeps facing the camera whatever heading the
// jumping part takes, stands where the part is (also while the released part
// falls), and shows the part's stretch along the heading as it looks on
// screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/skipstone/BallPicture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

TEST(SkipstoneBallPicture, FollowsThePartUprightWithItsStretchOnScreen) {
  engine::testing::HeadlessEngine app{1.0 / 60};
  GameObject* ball = GameObject::New("Ball", nullptr);
  GameObject* part = GameObject::New("JumpingPart", ball->transform());
  GameObject* sphere = GameObject::New("Sphere", ball->transform());
  auto* picture = sphere->AddComponent<Skipstone::BallPicture>();
  picture->follow = engine::Ref<engine::Transform>(part->transform());
  picture->restScale = {0.8f, 1.6f, 1};

  struct Case {
    const char* heading;
    Vec3 euler;
    Vec3 scale;  // the part's (across, across, along)
    Vec3 expected;
  };
  for (const Case& c : std::vector<Case>{
           {"unstretched", {0, 0, 0}, {1, 1, 1}, {0.8f, 1.6f, 1}},
           {"straight along the road", {0, 0, 0}, {0.5f, 0.5f, 1.5f}, {0.4f, 2.4f, 1}},
           {"straight across the road", {0, 90, 0}, {0.5f, 0.5f, 1.5f}, {1.2f, 0.8f, 1}},
           {"falling straight down", {90, 0, 0}, {0.5f, 0.5f, 1.5f}, {0.4f, 2.4f, 1}},
       }) {
    SCOPED_TRACE(c.heading);
    part->transform()->set_localPosition({1.5f, 2, 7});
    part->transform()->set_eulerAngles(c.euler);
    part->transform()->set_localScale(c.scale);
    app.RunFrame();
    const Vec3 at = sphere->transform()->position(), expectedAt = part->transform()->position();
    EXPECT_FLOAT_EQ(at.x, expectedAt.x);
    EXPECT_FLOAT_EQ(at.y, expectedAt.y);
    EXPECT_FLOAT_EQ(at.z, expectedAt.z);
    const Vec3 turn = sphere->transform()->eulerAngles();
    EXPECT_FLOAT_EQ(turn.x, 0);
    EXPECT_FLOAT_EQ(turn.y, 0);
    EXPECT_FLOAT_EQ(turn.z, 0);
    const Vec3 scale = sphere->transform()->localScale();
    EXPECT_NEAR(scale.x, c.expected.x, 1e-5);
    EXPECT_NEAR(scale.y, c.expected.y, 1e-5);
    EXPECT_NEAR(scale.z, c.expected.z, 1e-5);
  }

  // A part that is gone leaves the picture where it was.
  const Vec3 last = sphere->transform()->position();
  engine::Destroy(part);
  app.RunFrame();
  app.RunFrame();
  EXPECT_FLOAT_EQ(sphere->transform()->position().z, last.z);
}

}  // namespace
