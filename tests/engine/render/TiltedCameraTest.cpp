// A camera tilted about x: where it draws points, how deep they are, what
// it culls and in which order it draws what lies at different depths.
#include <cmath>

#include "RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

constexpr float kTilt = 60;
const float kCos = std::cos(kTilt * kDeg2Rad), kSin = std::sin(kTilt * kDeg2Rad);

class TiltedCamera : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  Camera* Tilted(Vec3 at = {0, 10, -4}) {
    Camera* camera = MakeCamera(5);
    camera->transform()->set_position(at);
    camera->tiltDegrees = kTilt;
    return camera;
  }
};

TEST_F(TiltedCamera, DrawsAPointAtItsTiltedHeightAndDepth) {
  Camera* camera = Tilted();
  const Vec3 p{1.5f, 2, 7};
  const Vec3 d = p - camera->transform()->position();
  const Vec3 screen = camera->WorldToScreenPoint(p);
  // 96 px per unit about the screen's middle (270, 480).
  EXPECT_NEAR(screen.x, 270 + 96 * d.x, 1e-3f);
  EXPECT_NEAR(screen.y, 480 + 96 * (d.y * kCos + d.z * kSin), 1e-3f);
  EXPECT_NEAR(screen.z, d.z * kCos - d.y * kSin, 1e-4f);
  // And back, depth included.
  const Vec3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, p.x, 1e-3f);
  EXPECT_NEAR(back.y, p.y, 1e-3f);
  EXPECT_NEAR(back.z, p.z, 1e-3f);
}

TEST_F(TiltedCamera, RayLeavesTheCameraPlaneAlongTheViewAndMeetsWhatIsDrawnThere) {
  Camera* camera = Tilted();
  const Ray ray = camera->ScreenPointToRay({100, 300});
  EXPECT_NEAR(camera->DepthOf(ray.origin), 0, 1e-4f);
  EXPECT_NEAR(ray.direction.x, 0, 1e-6f);
  EXPECT_NEAR(ray.direction.y, -kSin, 1e-6f);
  EXPECT_NEAR(ray.direction.z, kCos, 1e-6f);
  // Every point along it is drawn on the same pixel.
  for (float along : {0.0f, 3.0f, 17.5f}) {
    const Vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(along));
    EXPECT_NEAR(screen.x, 100, 1e-2f);
    EXPECT_NEAR(screen.y, 300, 1e-2f);
  }
}

TEST_F(TiltedCamera, UntiltedRayLooksAlongZ) {
  Camera* camera = MakeCamera(5);
  const Ray ray = camera->ScreenPointToRay({270, 480});
  EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
  EXPECT_NEAR(ray.origin.z, -10, 1e-5f);
}

TEST_F(TiltedCamera, NearerSpritesCoverFartherOnesOfTheSameOrder) {
  Tilted({0, 0, 0});
  // Made near first: a tilted camera draws the far one first all the same.
  // Depth z cos t - y sin t: about -0.52 for the near one, 0.67 for the far.
  MakeSprite("Near", kRed, {0, 0.6f, 0}, 0, 200);
  MakeSprite("Far", kBlue, {0, -0.2f, 1}, 0, 200);
  // A higher order is still drawn last, however far.
  MakeSprite("FarOnTop", kGreen, {2, 0, 4}, 1);
  MakeSprite("Equal1", kRed, {-2, 0, 4});
  MakeSprite("Equal2", kBlue, {-2.2f, 0, 4});
  engine.RunFrame();
  const DrawList& list = Renderer::Get().lastFrame();
  std::vector<std::string> order;
  for (const auto& item : list.items) order.push_back(item.name);
  EXPECT_EQ(order, (std::vector<std::string>{"Equal1", "Equal2", "Far", "Near", "FarOnTop"}));
  auto frame = Frame();
  // The two overlap about the middle; the near one is on top.
  const Vec3 middle = Camera::main()->WorldToScreenPoint({0, 0.2f, 0.5f});
  EXPECT_TRUE(ColorNear(PixelAt(*frame, middle.x, middle.y), kRed));
}

TEST_F(TiltedCamera, CullsByWhatItsTiltShows) {
  Tilted({0, 0, 0});
  // At y 9 an untilted camera of size 5 would not see it; tilted, its depth
  // brings it down to y 9 cos t - 10 sin t, on screen.
  MakeSprite("Seen", kRed, {0, 9, -10});
  // Under the view though an untilted camera would see it.
  MakeSprite("Unseen", kBlue, {0, 0, 20});
  engine.RunFrame();
  const DrawList& list = Renderer::Get().lastFrame();
  EXPECT_NE(list.Find("Seen"), nullptr);
  EXPECT_EQ(list.Find("Unseen"), nullptr);
}

}  // namespace
