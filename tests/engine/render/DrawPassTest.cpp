// Draw passes and the RenderContext calls other modules draw with: order,
// clipping, image fills and slices, meshes, blending and failures.
#include "RenderTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"

using namespace engine;
using namespace render_test;

namespace {

// Registers lambdas as camera or overlay passes, lets RunFrame() call them with a RenderContext,
// and then checks the draw list, the pixels read back, or both. Many lambdas capture test locals
// by reference, so a test can change what is drawn between frames without registering a new pass.
// The fixture's engine outlives the test body, so no frame may run once those locals are gone. The
// fill cases use a parameterised fixture of their own.
class DrawPass : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  // Sets kind and name and leaves the other fields at their defaults. The kind does not follow
  // from the draw call, so a test that asserts DrawKind::Rect passes it explicitly.
  static DrawInfo Info(const char* name, DrawKind kind = DrawKind::Image) {
    DrawInfo info;
    info.kind = kind;
    info.name = name;
    return info;
  }
};

TEST_F(DrawPass, OverlayPassesRunAfterCamerasByOrderThenAddition) {
  MakeCamera();
  MakeSprite("World", kRed, {0, 0, 0});
  auto& renderer = Renderer::Get();
  std::vector<std::string> ran;
  renderer.AddOverlayPass(10, [&](RenderContext& ctx) {
    EXPECT_EQ(ctx.camera(), nullptr);
    ran.push_back("late");
    // Covers the whole screen, so a blue centre pixel proves that the overlay was drawn after the
    // camera's red sprite.
    ctx.DrawRect({0, 0, 540, 960}, kBlue, Info("Cover", DrawKind::Rect));
  });
  renderer.AddOverlayPass(-5, [&](RenderContext&) { ran.push_back("early"); });
  // Shares order 10 with "late", so the order of addition decides between them; "early" at -5 goes
  // ahead of both although it was added after "late".
  renderer.AddOverlayPass(10, [&](RenderContext&) { ran.push_back("late-second"); });
  renderer.AddCameraPass(0, [&](RenderContext& ctx, const Camera& cam) {
    EXPECT_EQ(ctx.camera(), &cam);
    Vec2 s = ctx.WorldToScreen({1, 0, 0});
    EXPECT_NEAR(s.x, 366, 1e-3f);
    ran.push_back("camera");
  });
  engine.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"camera", "early", "late", "late-second"}));
  const DrawList& list = renderer.lastFrame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items[1].name, "Cover");
  EXPECT_EQ(list.items[1].kind, DrawKind::Rect);
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270, 480), kBlue));
}

TEST_F(DrawPass, PassesAddedOrRemovedByAPassTakeEffectFromTheNextFrame) {
  auto& renderer = Renderer::Get();
  std::vector<std::string> ran;
  int later = 0, added = 0;
  renderer.AddOverlayPass(0, [&](RenderContext&) {
    ran.push_back("first");
    // Removal acts within the running frame: this pass has order 0, so the one at order 10 is gone
    // before its turn and "later" never appears. The pass added at order 5 waits for the next
    // frame, although its turn is still to come.
    if (later) renderer.RemovePass(later);
    // Zero means "no pass" in both locals, so the removal and the addition happen once each,
    // however many frames run.
    later = 0;
    if (!added) added = renderer.AddOverlayPass(5, [&](RenderContext&) { ran.push_back("added"); });
  });
  later = renderer.AddOverlayPass(10, [&](RenderContext&) { ran.push_back("later"); });
  engine.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  ran.clear();
  engine.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(DrawPass, EachFrameRecordsOnlyWhatItDrew) {
  // Records are reused from frame to frame: a record must not keep what an
  // earlier frame put in the same place, and a shorter frame has fewer.
  auto& renderer = Renderer::Get();
  MakeCamera();
  // Selects what is drawn: the camera pass draws in frame 0 and the overlay in the later ones, so
  // the list shrinks from two records to one.
  int frame = 0;
  TextSettings text;
  text.fontSize = 20;
  const auto red = SolidTexture(kRed, 4, 4, "red");
  renderer.AddCameraPass(0, [&](RenderContext& ctx, const Camera&) {
    if (frame > 0) return;
    ctx.DrawText("<color=#FF0000>Red</color> words", text, Quad::FromRect({0, 0, 300, 40}), Info("Words", DrawKind::Text));
    ctx.DrawQuad(red, Quad::FromRect({0, 100, 10, 10}), {0, 0, 1, 1}, kRed, Info("Red"));
  });
  renderer.AddOverlayPass(0, [&](RenderContext& ctx) {
    if (frame > 0) ctx.DrawRect({0, 0, 20, 20}, kBlue, Info("Plain", DrawKind::Rect));
  });
  engine.RunFrame();
  ASSERT_EQ(renderer.lastFrame().size(), 2u);
  // The colour tag splits the text into a red run and a plain one.
  EXPECT_EQ(renderer.lastFrame().items[0].runs.size(), 2u);
  EXPECT_EQ(renderer.lastFrame().items[0].camera, "Main Camera");
  for (frame = 1; frame <= 2; ++frame) {  // the second reuses the list the first frame filled
    engine.RunFrame();
    const DrawList& list = renderer.lastFrame();
    ASSERT_EQ(list.size(), 1u);
    const DrawRecord& r = list.items[0];
    EXPECT_EQ(r.name, "Plain");
    EXPECT_EQ(r.kind, DrawKind::Rect);
    // "Plain" takes index 0, where "Words" was in the first frame, so text, runs or a camera name
    // left over from that record would show up here.
    EXPECT_EQ(r.text, "");
    EXPECT_TRUE(r.runs.empty());
    EXPECT_EQ(r.texture, "");
    EXPECT_EQ(r.camera, "");
    EXPECT_EQ(list.frame, renderer.frameCount());
  }
}

TEST_F(DrawPass, AThrowingPassIsLoggedAndTheFrameGoesOn) {
  auto& renderer = Renderer::Get();
  int id = 0;
  int calls = 0;
  // Has the lower order and so throws before the second pass runs; finding "After" in the list
  // shows that the exception ended only this pass.
  renderer.AddOverlayPass(0, [](RenderContext&) { throw std::runtime_error("broken widget"); });
  id = renderer.AddOverlayPass(1, [&](RenderContext& ctx) {
    ++calls;
    ctx.DrawRect({0, 0, 10, 10}, kRed, Info("After"));
    // The pass removes itself while it is running. Its draw in this frame still counts, and calls
    // stays at 1 after the second frame.
    renderer.RemovePass(id);
  });
  engine.RunFrame();
  EXPECT_EQ(engine.logs().Count(LogLevel::Error, "broken widget"), 1);
  EXPECT_TRUE(renderer.lastFrame().Find("After"));
  engine.RunFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(renderer.lastFrame().Find("After"));
}

TEST_F(DrawPass, ClipRectsNestAndAreDroppedAtTheEndOfAPass) {
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ctx.PushClipRect({100, 100, 200, 200});
    ctx.PushClipRect({150, 50, 300, 100});  // intersected: 150..300 x 100..150
    Rect c = ctx.clipRect();
    EXPECT_FLOAT_EQ(c.x, 150);
    EXPECT_FLOAT_EQ(c.yMax(), 150);
    ctx.DrawRect({0, 0, 540, 960}, kRed, Info("Clipped"));
    ctx.PopClipRect();
    // Left pushed on purpose: the next pass starts unclipped.
  });
  // This rectangle lies outside the 100 to 300 clip left pushed above, so it is visible only if
  // that clip was dropped between passes.
  Renderer::Get().AddOverlayPass(1, [&](RenderContext& ctx) { ctx.DrawRect({500, 900, 40, 60}, kGreen, Info("Free")); });
  engine.RunFrame();
  auto frame = Frame();
  // The first point is inside both clips. The next two are inside the outer clip alone, one left
  // of x = 150 and one above y = 150, so they show that the inner clip was intersected with the
  // outer.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 200, 120), kRed));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 120, 120), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 200, 160), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 520, 930), kGreen));
  // Recorded even where clipped.
  EXPECT_TRUE(Renderer::Get().lastFrame().Find("Clipped"));
}

// The meaning of origin depends on the method: 1 is the right for Horizontal and the top for
// Vertical, while 2 is the top for Radial360.
struct FillCase {
  const char* label;
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  // Sample points in the unit square of the image (u right, v up) that must be filled / empty.
  std::vector<Vec2> filled, empty;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {
 protected:
  engine::testing::HeadlessEngine engine;
};

TEST_P(ImageFill, FillsThePartTheMethodSays) {
  const FillCase& c = GetParam();
  // A plain white sprite tinted red leaves the fill as the one thing that decides whether a sample
  // is red or black.
  auto sprite = Sprite::Create(SolidTexture(Color::White(), 8, 8));
  Rect box{100, 100, 200, 200};
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ImageOptions o;
    o.type = ImageType::Filled;
    o.fillMethod = c.method;
    o.fillOrigin = c.origin;
    o.fillAmount = c.amount;
    o.fillClockwise = c.clockwise;
    DrawInfo info;
    info.name = "Fill";
    ctx.DrawSprite(sprite.get(), Quad::FromRect(box), kRed, o, info);
  });
  engine.RunFrame();
  auto frame = Frame();
  // Unit-square samples are scaled into the box: (0.1, 0.5) becomes screen point (120, 200).
  for (Vec2 p : c.filled)
    EXPECT_TRUE(ColorNear(PixelAt(*frame, box.x + p.x * box.width, box.y + p.y * box.height), kRed))
        << c.label << " at " << p.x << "," << p.y;
  for (Vec2 p : c.empty)
    EXPECT_TRUE(ColorNear(PixelAt(*frame, box.x + p.x * box.width, box.y + p.y * box.height), Color::Black()))
        << c.label << " at " << p.x << "," << p.y;
}

// Samples keep clear of the fill's edge, such as 0.25 and 0.4 around an amount of 0.3, so edge
// rounding cannot decide a result. Tests are named by index because labels hold spaces and commas,
// which gtest names do not allow; the label appears in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    ::testing::Values(
        FillCase{"horizontal from left", FillMethod::Horizontal, 0, 0.3f, true, {{0.1f, 0.5f}, {0.25f, 0.9f}}, {{0.4f, 0.5f}, {0.9f, 0.5f}}},
        FillCase{"horizontal from right", FillMethod::Horizontal, 1, 0.3f, true, {{0.9f, 0.5f}}, {{0.1f, 0.5f}, {0.6f, 0.5f}}},
        FillCase{"vertical from top", FillMethod::Vertical, 1, 0.5f, true, {{0.5f, 0.8f}}, {{0.5f, 0.2f}}},
        FillCase{"radial 360 from top, clockwise quarter", FillMethod::Radial360, 2, 0.25f, true, {{0.7f, 0.7f}}, {{0.3f, 0.7f}, {0.7f, 0.3f}, {0.3f, 0.3f}}},
        FillCase{"radial 360 from top, counter-clockwise quarter", FillMethod::Radial360, 2, 0.25f, false, {{0.3f, 0.7f}}, {{0.7f, 0.7f}, {0.3f, 0.3f}}},
        FillCase{"radial 360 full", FillMethod::Radial360, 0, 1, true, {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.05f, 0.95f}, {0.95f, 0.05f}}, {}},
        FillCase{"radial 180 from bottom, half", FillMethod::Radial180, 0, 0.5f, true, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        FillCase{"radial 90 from bottom-left, half", FillMethod::Radial90, 0, 0.5f, true, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        FillCase{"nothing at zero", FillMethod::Radial360, 0, 0, true, {}, {{0.5f, 0.2f}, {0.2f, 0.5f}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(DrawPass, HorizontalFillRecordsTheFilledPart) {
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ImageOptions o;
    o.type = ImageType::Filled;
    o.fillMethod = FillMethod::Horizontal;
    o.fillAmount = 0.25f;
    // A null sprite is accepted and the quad itself is filled; the record holds the filled part,
    // 0.25 * 400 = 100 pixels, not the whole bar.
    ctx.DrawSprite(nullptr, Quad::FromRect({0, 0, 400, 20}), kGreen, o, Info("Bar"));
  });
  engine.RunFrame();
  const DrawRecord* bar = Renderer::Get().lastFrame().Find("Bar");
  ASSERT_TRUE(bar);
  EXPECT_NEAR(bar->screenRect.width, 100, 1e-3f);
}

TEST_F(DrawPass, SlicedImagesKeepTheirBordersAndCanSkipTheCentre) {
  // 30 x 30 sprite: a 10 pixel red frame around a green centre.
  auto tex = SolidTexture(kRed, 30, 30);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) tex->SetPixel(x, y, kGreen);
  // Point filtering keeps red and green from mixing where the small centre is stretched.
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  auto sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  Rect box{100, 100, 300, 100};
  // Captured by reference, so clearing it later changes the second frame through the same pass.
  bool fillCenter = true;
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ImageOptions o;
    o.type = ImageType::Sliced;
    o.fillCenter = fillCenter;
    ctx.DrawSprite(sprite.get(), Quad::FromRect(box), Color::White(), o, Info("Panel"));
  });
  engine.RunFrame();
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 105, 150), kRed));    // left border stays 10 px wide
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 115, 150), kGreen));  // stretched centre starts right after
  // The box spans x 100 to 400 and y 100 to 200, so the centre spans 110 to 390 and 110 to 190.
  // This point is in the right border and the next in the top one.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 395, 150), kRed));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 250, 195), kRed));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 250, 150), kGreen));
  fillCenter = false;
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 250, 150), Color::Black()));
}

TEST_F(DrawPass, PreserveAspectFitsTheSpriteInsideTheQuad) {
  auto sprite = Sprite::Create(SolidTexture(kRed, 200, 100));
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ImageOptions o;
    o.preserveAspect = true;
    ctx.DrawSprite(sprite.get(), Quad::FromRect({100, 100, 200, 200}), Color::White(), o, Info("Logo"));
  });
  engine.RunFrame();
  Rect r = Renderer::Get().lastFrame().Find("Logo")->screenRect;
  // The 2:1 sprite is limited by the quad's width: 200 wide gives 100 high, centred at y = 100 +
  // (200 - 100) / 2 = 150.
  EXPECT_NEAR(r.width, 200, 1e-3f);
  EXPECT_NEAR(r.height, 100, 1e-3f);
  EXPECT_NEAR(r.y, 150, 1e-3f);
}

TEST_F(DrawPass, BlendModesCombineWithWhatIsThere) {
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    ctx.DrawRect({0, 0, 100, 100}, kRed, Info("Base"));
    ctx.DrawRect({0, 0, 50, 100}, kGreen, Info("Add"), BlendMode::Additive);
    ctx.DrawRect({50, 0, 50, 100}, {0, 1, 0, 0.5f}, Info("Half"));
  });
  engine.RunFrame();
  auto frame = Frame();
  // Additive green over red sums to (1, 1, 0). Green at alpha 0.5 keeps half the red and adds half
  // the green.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 25, 50), {1, 1, 0, 1}));
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 75, 50), {0.5f, 0.5f, 0, 1}));
}

TEST_F(DrawPass, MeshRendererDrawsItsPartsAsOneRecord) {
  MakeCamera();
  GameObject* go = GameObject::New("Skeleton");
  go->transform()->set_position({1, 0, 0});
  auto* mesh = go->AddComponent<MeshRenderer>();
  mesh->sortingOrder = 4;
  auto white = SolidTexture(Color::White(), 4, 4, "atlas");
  Vec2 body[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  mesh->AddQuad(mesh->AddPart(white), body, {0, 0, 1, 1}, kRed);
  MeshPart& arm = mesh->AddPart(nullptr);
  // A single triangle in vertex colours with no texture. It widens the local bounds to -0.5 to
  // 1.5, which is 2 units or 192 pixels on screen.
  arm.vertices = {{{0.5f, 0}, {}, kBlue}, {{1.5f, 0}, {}, kBlue}, {{1.5f, 1}, {}, kBlue}};
  mesh->color = {1, 1, 1, 1};
  Rect local = mesh->localBounds();
  EXPECT_FLOAT_EQ(local.xMax(), 1.5f);
  Rect world = mesh->bounds();
  EXPECT_FLOAT_EQ(world.x, 0.5f);
  engine.RunFrame();
  const DrawList& list = Renderer::Get().lastFrame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.items[0].kind, DrawKind::Mesh);
  EXPECT_EQ(list.items[0].sortingOrder, 4);
  EXPECT_EQ(list.items[0].texture, "atlas");
  EXPECT_NEAR(list.items[0].screenRect.width, 192, 1e-3f);
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 366, 480), kRed));
  // Screen (500, 490) is about (2.4, 0.1) in the world and (1.4, 0.1) in the mesh, which is inside
  // the arm and outside the body.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 500, 490), kBlue));

  mesh->Clear();
  engine.RunFrame();
  EXPECT_TRUE(Renderer::Get().lastFrame().empty());
}

TEST_F(DrawPass, TexturesReuploadWhenTheirPixelsChange) {
  MakeCamera();
  auto* sr = MakeSprite("Changing", kRed, {0, 0, 0});
  // MakeSprite tints a white texture, so the tint is reset to white to let the pixels show the
  // texture's own colour.
  sr->color = Color::White();
  auto tex = sr->sprite->texture();
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270, 480), Color::White()));
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, kGreen);
  // The texture has already been drawn once as white, so green in the next frame proves that the
  // edited pixels replaced the earlier upload.
  tex->Apply();
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270, 480), kGreen));
}

TEST_F(DrawPass, TheTargetFollowsTheScreenSize) {
  Renderer::Get();  // nothing else here would make the renderer
  engine.RunFrame();
  EXPECT_EQ(Renderer::Get().targetSize(), Vec2(540, 960));
  EXPECT_FALSE(Renderer::Get().hasWindow());
  // Resized between frames; the next RunFrame() must bring the target to the new size before the
  // pixels are read back.
  engine.backend().set_screenSize({300, 400});
  engine.RunFrame();
  auto frame = Frame();
  EXPECT_EQ(frame->width(), 300);
  EXPECT_EQ(frame->height(), 400);
}

}  // namespace
