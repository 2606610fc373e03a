// A camera and sprites in a headless world: what is drawn, in which order,
// with which colours, and the pixels that reach the screenshot.
#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace render_test;

namespace {

// Builds small scenes in a headless engine, runs frames and compares two results: the renderer's
// list of what was drawn, and the pixels of the picture. The list and the picture describe the
// last frame run, so a scene change is followed by RunFrame before its effect on the drawing is
// read. Expected positions follow from a 540 x 960 screen and a camera of size 5, which shows 10
// world units over 960 px: 96 px per unit, the world origin at (270, 480) and y upwards. Questions
// about the main camera are answered without running a frame.
class SceneRender : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
};

TEST_F(SceneRender, ThreeSpritesDrawInSortingOrderWithTheirColoursAndPixels) {
  MakeCamera();
  // Created out of order, overlapping around the origin; the highest order is on top.
  MakeSprite("Top", kBlue, {0.5f, 0, 0}, 3);
  MakeSprite("Bottom", kRed, {-0.5f, 0, 0}, -1);
  MakeSprite("Middle", kGreen, {0, 0.5f, 0}, 1);
  engine.RunFrame();

  const DrawList& list = Renderer::Get().lastFrame();
  // A wrong count ends the test here, because the checks below index the list.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.items[0].name, "Bottom");
  EXPECT_EQ(list.items[1].name, "Middle");
  EXPECT_EQ(list.items[2].name, "Top");
  EXPECT_EQ(list.items[2].kind, DrawKind::Sprite);
  EXPECT_EQ(list.items[2].sortingOrder, 3);
  EXPECT_EQ(list.items[2].sortingLayer, "Default");
  EXPECT_EQ(list.items[2].camera, "Main Camera");
  EXPECT_TRUE(ColorNear(list.Find("Bottom")->color, kRed));
  // 1 x 1 world unit at 96 px per unit, centred on (0.5, 0) -> screen (318, 480).
  Rect top = list.Find("Top")->screenRect;
  // The rect starts at its lower left corner: 318 - 48 = 270 and 480 - 48 = 432.
  EXPECT_NEAR(top.x, 270, 0.01);
  EXPECT_NEAR(top.y, 432, 0.01);
  EXPECT_NEAR(top.width, 96, 0.01);
  EXPECT_NEAR(top.height, 96, 0.01);

  std::filesystem::path png = engine.dataFolder() / "frame.png";
  std::string error;
  ASSERT_TRUE(Renderer::Get().Screenshot(png.string(), &error)) << error;
  // Reading the file back takes the colours through the PNG writer and the loader as well as the
  // renderer.
  auto shot = Texture2D::LoadFromFile(png.string(), &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width(), 540);
  EXPECT_EQ(shot->height(), 960);
  // Bottom covers x 174..270, y 432..528; Middle x 222..318, y 480..576; Top x 270..366, y
  // 432..528. If a sprite moves, these sample points have to be worked out again.
  EXPECT_TRUE(ColorNear(PixelAt(*shot, 200, 450), kRed));    // bottom sprite alone
  EXPECT_TRUE(ColorNear(PixelAt(*shot, 240, 500), kGreen));  // middle over bottom
  EXPECT_TRUE(ColorNear(PixelAt(*shot, 300, 500), kBlue));   // top over both
  EXPECT_TRUE(ColorNear(PixelAt(*shot, 10, 10), Color::Black()));
}

TEST_F(SceneRender, SortingLayersOutrankOrderAndCreationBreaksTies) {
  // Layers are listed from back to front. The orders below pull the other way, 100 in the rearmost
  // layer and -100 in the foremost, so sorting by order before layer would swap Back and Front.
  SortingLayers::Get().SetOrder({"Background", "Default", "Front"});
  MakeCamera();
  auto* front = MakeSprite("Front", kRed, {0, 0, 0}, -100);
  front->set_sortingLayerName("Front");
  auto* back = MakeSprite("Back", kGreen, {0, 0, 0}, 100);
  back->set_sortingLayerName("Background");
  MakeSprite("FirstDefault", kBlue, {0, 0, 0}, 0);
  // Same layer and order as the sprite before it, so creation order decides. Both are blue and lie
  // under Front, which leaves the draw list as the place where the tie shows.
  MakeSprite("SecondDefault", kBlue, {0, 0, 0}, 0);
  engine.RunFrame();

  const DrawList& list = Renderer::Get().lastFrame();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.items[0].name, "Back");
  EXPECT_EQ(list.items[1].name, "FirstDefault");
  EXPECT_EQ(list.items[2].name, "SecondDefault");
  EXPECT_EQ(list.items[3].name, "Front");
  EXPECT_EQ(list.items[3].sortingLayer, "Front");
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270, 480), kRed));
}

TEST_F(SceneRender, UndeclaredSortingLayerIsAddedOnTopWithAWarning) {
  MakeCamera();
  auto* sr = MakeSprite("Typo", kRed, {0, 0, 0});
  sr->set_sortingLayerName("Forground");
  EXPECT_EQ(sr->sortingLayerName(), "Forground");
  // This test declares no layers, so the value 1 rests on the layer list in force when it starts.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Forground"), 1);
  // One warning in all: neither reading the name back nor looking up its value may log another.
  EXPECT_EQ(engine.logs().Count(LogLevel::Warning, "Forground"), 1);
}

TEST_F(SceneRender, TintIsSharedMaterialColourTimesOwnColour) {
  MakeCamera();
  auto shared = Material::Create({1, 0.5f, 1, 1}, "Shared");
  auto* a = MakeSprite("A", {1, 1, 0, 1}, {-1, 0, 0});
  auto* b = MakeSprite("B", {0, 1, 1, 1}, {1, 0, 0});
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;
  engine.RunFrame();
  // Channel by channel, (1, 0.5, 1) times A's own (1, 1, 0) gives (1, 0.5, 0).
  EXPECT_TRUE(ColorNear(Renderer::Get().lastFrame().Find("A")->color, {1, 0.5f, 0, 1}));
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270 - 96, 480), {1, 0.5f, 0, 1}));

  // One change to the shared material reaches both renderers.
  shared->color = {0, 1, 1, 1};
  engine.RunFrame();
  const DrawList& list = Renderer::Get().lastFrame();
  // A's own colour has no blue and B's has no red, so the same new material colour gives (0, 1, 0)
  // for A and (0, 1, 1) for B.
  EXPECT_TRUE(ColorNear(list.Find("A")->color, {0, 1, 0, 1}));
  EXPECT_TRUE(ColorNear(list.Find("B")->color, {0, 1, 1, 1}));

  // material() gives one renderer its own copy.
  a->material().color = {1, 0, 0, 1};
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(Renderer::Get().lastFrame().Find("A")->color, {1, 0, 0, 1}));
  EXPECT_TRUE(ColorNear(Renderer::Get().lastFrame().Find("B")->color, {0, 1, 1, 1}));
  EXPECT_TRUE(ColorNear(shared->color, {0, 1, 1, 1}));
}

// Each sprite but the first breaks one condition for being drawn. Those besides FarAway sit at the
// origin, in full view, so their absence cannot come from their position.
TEST_F(SceneRender, OnlyVisibleEnabledRenderersInViewAreDrawn) {
  MakeCamera();
  auto* shown = MakeSprite("Shown", kRed, {0, 0, 0});
  // The view is 540 / 96 = 5.625 units wide and ends at about x = 2.81, far short of 20.
  MakeSprite("FarAway", kRed, {20, 0, 0});
  MakeSprite("Disabled", kRed, {0, 0, 0})->set_enabled(false);
  MakeSprite("Inactive", kRed, {0, 0, 0})->gameObject()->SetActive(false);
  MakeSprite("Clear", {1, 0, 0, 0}, {0, 0, 0});
  auto* noSprite = MakeSprite("NoSprite", kRed, {0, 0, 0});
  noSprite->sprite = nullptr;
  auto* culledByMask = MakeSprite("OtherLayer", kRed, {0, 0, 0});
  culledByMask->gameObject()->set_layer(8);
  // Clears bit 8 alone, so objects on other layers stay visible to this camera.
  Camera::main()->cullingMask = ~(1 << 8);
  auto* destroyed = MakeSprite("Destroyed", kRed, {0, 0, 0});
  DestroyImmediate(destroyed->gameObject());
  engine.RunFrame();

  const DrawList& list = Renderer::Get().lastFrame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.items[0].name, "Shown");
  EXPECT_TRUE(shown->isVisible());
  EXPECT_FALSE(culledByMask->isVisible());
}

TEST_F(SceneRender, CamerasDrawByDepthIntoTheirViewports) {
  Camera* main = MakeCamera(5, {0.2f, 0.2f, 0.2f, 1});
  // A second camera over the top half, drawn later (higher depth), sees a
  // sprite far from the first camera.
  GameObject* go = GameObject::New("Upper Camera");
  go->transform()->set_position({100, 0, -10});
  auto* upper = go->AddComponent<Camera>();
  // Fractions of the screen from the lower left: full width, from half height to the top.
  upper->rect = {0, 0.5f, 1, 0.5f};
  upper->depth = 1;
  upper->backgroundColor = {0, 0, 0.5f, 1};
  MakeSprite("Near", kRed, {0, -2, 0});
  MakeSprite("Far", kGreen, {100, 0, 0});
  engine.RunFrame();

  EXPECT_EQ(Camera::main(), main);
  ASSERT_EQ(Camera::allCameras().size(), 2u);
  EXPECT_EQ(Camera::allCameras()[1], upper);
  const DrawList& list = Renderer::Get().lastFrame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items[0].camera, "Main Camera");
  EXPECT_EQ(list.items[1].camera, "Upper Camera");
  auto frame = Frame();
  // The upper camera's viewport is 540 x 480 with size 5: 48 px per unit, centred at (270, 720).
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 270, 720), kGreen));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 10, 950), {0, 0, 0.5f, 1}));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 10, 10), {0.2f, 0.2f, 0.2f, 1}));
  // Near lies at y = -2, 192 px below the middle and outside the upper viewport, whose background
  // would otherwise have painted over it.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 270, 480 - 192), kRed));
}

TEST_F(SceneRender, MainCameraPrefersTheTagThenTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* a = GameObject::New("A");
  auto* first = a->AddComponent<Camera>();
  GameObject* b = GameObject::New("B");
  auto* tagged = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  // The tag wins although this camera was created second.
  b->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  // A disabled camera is passed over even with the tag, so the choice falls back to the first one.
  tagged->set_enabled(false);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(SceneRender, ScreenshotBeforeAnyFrameFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(Renderer::Get().Screenshot((engine.dataFolder() / "none.png").string(), &error));
  EXPECT_NE(error.find("no frame"), std::string::npos);
  // With a frame to save, the next call gets past the "no frame" refusal and fails on the missing
  // folder, which is not created for it.
  engine.RunFrame();
  EXPECT_FALSE(Renderer::Get().Screenshot((engine.dataFolder() / "missing-dir" / "x.png").string(), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
