// DebugDraw: lines in world units drawn by every camera for one frame, on
// top of the sprites, with pixels and draw-list records.
#include "RenderTestSupport.h"
#include "engine/render/DebugDraw.h"

using namespace engine;
using namespace render_test;

namespace {

// Checks queued debug lines both by their draw-list records and by pixels read back from the
// frame. A line waits in the World's DebugDraw service until RunFrame() lets the cameras draw it,
// and the queue is empty afterwards. Tests therefore queue first, run a frame, and then read the
// list or the pixels.
class DebugDrawTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
};

}  // namespace

TEST_F(DebugDrawTest, ALineIsDrawnThroughTheCameraOnTopForOneFrame) {
  MakeCamera();
  // The sprite covers x 120 to 420 and y 330 to 630, so every pixel sampled at y = 560 is blue
  // unless the line is over it.
  MakeSprite("Under", kBlue, {0, 0, 0}, 0, 300);
  DebugDraw::DrawLine({0, 0, 0}, {0, 2, 0}, kRed);  // 96 px per unit, (0, 0) at (270, 480)
  engine.RunFrame();

  auto lines = engine.drawList().OfKind(DrawKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->name, DebugDraw::kRecordName);
  EXPECT_TRUE(ColorNear(lines[0]->color, kRed));
  // The one-pixel width is centred on x = 270, giving 269.5 to 270.5; two units of height give 2 *
  // 96 = 192.
  EXPECT_NEAR(lines[0]->screenRect.x, 269.5f, 1e-3f);
  EXPECT_NEAR(lines[0]->screenRect.y, 480, 1e-3f);
  EXPECT_NEAR(lines[0]->screenRect.width, 1, 1e-3f);
  EXPECT_NEAR(lines[0]->screenRect.height, 192, 1e-3f);
  EXPECT_EQ(engine.drawList().IndexOf("Under"), 0) << "the line comes after the sprites";
  auto frame = Frame();
  // One pixel wide: one column of red where the line crosses, the sprite beside it.
  int red = 0;
  // Counts red columns instead of naming one, since the line straddles the edge between columns
  // 269 and 270.
  for (int x = 266; x < 275; ++x) red += ColorNear(PixelAt(*frame, float(x), 560), kRed) ? 1 : 0;
  EXPECT_EQ(red, 1);
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 280, 560), kBlue));

  engine.RunFrame();
  EXPECT_TRUE(engine.drawList().OfKind(DrawKind::Line).empty());
  frame = Frame();
  for (int x = 266; x < 275; ++x) EXPECT_TRUE(ColorNear(PixelAt(*frame, float(x), 560), kBlue)) << x;
}

TEST_F(DebugDrawTest, EachCameraDrawsTheQueueAndAZeroLengthLineIsADot) {
  MakeCamera(5, Color::Black(), "Left")->rect = {0, 0, 0.5f, 1};
  MakeCamera(5, Color::Black(), "Right")->rect = {0.5f, 0, 0.5f, 1};
  DebugDraw::DrawLine({1, 1, 0}, {1, 1, 0});
  DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, kGreen);
  EXPECT_EQ(World::Current()->Service<DebugDraw>().lines().size(), 2u);
  engine.RunFrame();

  auto lines = engine.drawList().OfKind(DrawKind::Line);
  // Two cameras times two lines, grouped by camera: records 0 and 1 are Left's, 2 and 3 Right's.
  // Emptying the queue after the first camera would leave Right with none.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->camera, "Left");
  EXPECT_EQ(lines[2]->camera, "Right");
  EXPECT_NEAR(lines[0]->screenRect.width, 1, 1e-3f);
  EXPECT_NEAR(lines[0]->screenRect.height, 1, 1e-3f);
  EXPECT_NEAR(lines[1]->screenRect.width, 96, 1e-3f);
  EXPECT_NEAR(lines[1]->screenRect.height, 1, 1e-3f);
  EXPECT_TRUE(World::Current()->Service<DebugDraw>().lines().empty());
}
