// Camera mapping between world, viewport and screen points.
#include "RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

// Converts points between world, viewport and screen space and checks the results against each
// other and against hand-worked numbers. Each CameraSetup is handed to a parameterised fixture,
// whose Make() poses a camera inside that test's own headless engine. The round-trip and
// view-extent tests run for every setup, while a separate test pins exact values for a plain
// camera.
struct CameraSetup {
  Vec3 position;
  float angle;
  float size;
  Rect viewport;
};

class CameraMapping : public ::testing::TestWithParam<CameraSetup> {
 protected:
  engine::testing::HeadlessEngine engine;
  Camera* Make() {
    const CameraSetup& s = GetParam();
    Camera* cam = MakeCamera(s.size);
    cam->transform()->set_position(s.position);
    cam->transform()->set_eulerAngles({0, 0, s.angle});
    cam->rect = s.viewport;
    return cam;
  }
};

TEST_P(CameraMapping, ScreenAndWorldRoundTrip) {
  Camera* cam = Make();
  // The points differ in depth so that the z carried by a screen point is tested too: from a
  // camera at z = -5, world z = -3 is 2 in front.
  for (Vec3 world : {Vec3{0, 0, 0}, Vec3{3.5f, -2, 0}, Vec3{-7, 11, 4}, Vec3{0.25f, 0.75f, -3}}) {
    Vec3 screen = cam->WorldToScreenPoint(world);
    Vec3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    Vec3 viewport = cam->WorldToViewportPoint(world);
    Vec3 again = cam->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(again.x, world.x, 1e-3f);
    EXPECT_NEAR(again.y, world.y, 1e-3f);
  }
  // The camera's own position is the middle of its viewport; z is the distance in front.
  Vec3 middle = cam->WorldToScreenPoint({GetParam().position.x, GetParam().position.y, 0});
  Rect px = cam->pixelRect();
  EXPECT_NEAR(middle.x, px.center().x, 1e-3f);
  EXPECT_NEAR(middle.y, px.center().y, 1e-3f);
  // The point lies on z = 0, so its distance is minus the camera's z: 10 for a camera at -10.
  EXPECT_NEAR(middle.z, -GetParam().position.z, 1e-4f);
}

TEST_P(CameraMapping, ViewShowsTwiceTheSizeInHeight) {
  Camera* cam = Make();
  Vec3 bottom = cam->ViewportToWorldPoint({0.5f, 0, 0});
  Vec3 top = cam->ViewportToWorldPoint({0.5f, 1, 0});
  // Length() is used because a turned camera's vertical is not the world's y axis; at 30 degrees
  // and size 7 the span is still 14.
  EXPECT_NEAR((top - bottom).Length(), 2 * GetParam().size, 1e-3f);
  Vec3 left = cam->ViewportToWorldPoint({0, 0.5f, 0});
  Vec3 right = cam->ViewportToWorldPoint({1, 0.5f, 0});
  EXPECT_NEAR((right - left).Length(), 2 * GetParam().size * cam->aspect(), 1e-3f);
}

// The last setup combines a quarter turn with a partial viewport: on 540 x 960 it covers x 135 to
// 405 and y 480 to 960, centred on (270, 720).
INSTANTIATE_TEST_SUITE_P(Setups, CameraMapping,
                         ::testing::Values(CameraSetup{{0, 0, -10}, 0, 5, {0, 0, 1, 1}},
                                           CameraSetup{{3, -4, -10}, 0, 2.5f, {0, 0, 1, 1}},
                                           CameraSetup{{1, 2, -5}, 30, 7, {0, 0, 1, 1}},
                                           CameraSetup{{-2, 0, -10}, -90, 5, {0.25f, 0.5f, 0.5f, 0.5f}}));

TEST(CameraPoints, KnownPointsOnTheDefaultScreen) {
  engine::testing::HeadlessEngine engine;
  Camera* cam = MakeCamera(5);
  EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
  Vec3 s = cam->WorldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(s.x, 270 + 96, 1e-3f);
  EXPECT_NEAR(s.y, 480 + 192, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-4f);
  Vec3 w = cam->ScreenToWorldPoint({0, 0, 10});
  // Half the screen width is 270 pixels, and 270 / 96 = 2.8125 units left of the centre. Depth 10
  // from z = -10 lands on z = 0.
  EXPECT_NEAR(w.x, -2.8125f, 1e-4f);
  EXPECT_NEAR(w.y, -5, 1e-4f);
  EXPECT_NEAR(w.z, 0, 1e-4f);
  // A camera turned counter-clockwise shows the world turned clockwise: +x points down.
  cam->transform()->set_eulerAngles({0, 0, 90});
  Vec3 turned = cam->WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(turned.x, 270, 1e-3f);
  EXPECT_NEAR(turned.y, 480 - 96, 1e-3f);
}

}  // namespace
