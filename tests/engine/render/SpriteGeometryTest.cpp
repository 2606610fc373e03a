// Where a sprite's corners land: pivot, flips, rotation and scale, checked on
// the world quad and on the pixels of a four-colour texture.
#include "RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

// Checks sprite geometry at two levels. The first group asks a renderer for its world quad and
// bounds directly, with no camera or frame, and compares corner coordinates. The second draws a
// texture with a different colour in each quadrant and samples the picture, which also catches a
// texture turned or mirrored against its quad. In both, a flip is applied before the rotation, and
// a positive angle turns counter-clockwise. The last two tests cover a sprite cut from part of a
// texture, and the effect of scale and camera size on the screen rectangle.
constexpr Color kWhite{1, 1, 1, 1};

struct CornerCase {
  const char* label;
  bool flipX, flipY;
  float angle;
  Vec2 pivot;
  Quad expected;  // world corners bl, tl, tr, br for a 2 x 1 unit sprite at (1, 1)
};

class SpriteGeometry : public ::testing::TestWithParam<CornerCase> {
 protected:
  engine::testing::HeadlessEngine engine;
};

TEST_P(SpriteGeometry, WorldQuadFollowsPivotFlipsAndRotation) {
  const CornerCase& c = GetParam();
  GameObject* go = GameObject::New("S");
  go->transform()->set_position({1, 1, 0});
  go->transform()->set_eulerAngles({0, 0, c.angle});
  // The empty rect takes the whole texture, and 200 x 100 px at the default 100 px per unit gives
  // the 2 x 1 unit sprite the cases expect.
  auto* sr = go->AddComponent<SpriteRenderer>(Sprite::Create(SolidTexture(kWhite, 200, 100), {}, c.pivot));
  sr->flipX = c.flipX;
  sr->flipY = c.flipY;
  Quad q = sr->WorldQuad();
  // The tolerance absorbs the rounding of sines and cosines in the rotated cases.
  auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; };
  EXPECT_TRUE(near(q.bl, c.expected.bl)) << c.label << " bl " << q.bl.x << "," << q.bl.y;
  EXPECT_TRUE(near(q.tl, c.expected.tl)) << c.label << " tl " << q.tl.x << "," << q.tl.y;
  EXPECT_TRUE(near(q.tr, c.expected.tr)) << c.label << " tr " << q.tr.x << "," << q.tr.y;
  EXPECT_TRUE(near(q.br, c.expected.br)) << c.label << " br " << q.br.x << "," << q.br.y;
  // The bounds are the upright box around the corners. With flip x they run from x = -1 to 1, so
  // the width stays a positive 2 although br lies left of bl.
  Rect b = sr->bounds();
  Rect e = c.expected.bounds();
  EXPECT_NEAR(b.x, e.x, 1e-4f);
  EXPECT_NEAR(b.y, e.y, 1e-4f);
  EXPECT_NEAR(b.width, e.width, 1e-4f);
  EXPECT_NEAR(b.height, e.height, 1e-4f);
}

// Corners keep their names when they move. With flip x and then 90 degrees, br starts at (2, 0)
// from the pivot, is mirrored to (-2, 0), turns to (0, -2) and lands at (1, -1) once the position
// (1, 1) is added. Test names use the index because the labels hold spaces, which googletest does
// not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Corners, SpriteGeometry,
    ::testing::Values(
        CornerCase{"centre pivot", false, false, 0, {0.5f, 0.5f}, {{0, 0.5f}, {0, 1.5f}, {2, 1.5f}, {2, 0.5f}}},
        CornerCase{"bottom-left pivot", false, false, 0, {0, 0}, {{1, 1}, {1, 2}, {3, 2}, {3, 1}}},
        CornerCase{"flip x mirrors about the pivot", true, false, 0, {0, 0}, {{1, 1}, {1, 2}, {-1, 2}, {-1, 1}}},
        CornerCase{"flip y mirrors about the pivot", false, true, 0, {0, 0}, {{1, 1}, {1, 0}, {3, 0}, {3, 1}}},
        CornerCase{"rotation 90 turns counter-clockwise", false, false, 90, {0, 0}, {{1, 1}, {0, 1}, {0, 3}, {1, 3}}},
        CornerCase{"flip x then rotation 90", true, false, 90, {0, 0}, {{1, 1}, {0, 1}, {0, -1}, {1, -1}}}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return "Case" + std::to_string(info.index); });

struct PixelCase {
  const char* label;
  bool flipX, flipY;
  float angle;
  Color topLeft, topRight, bottomLeft, bottomRight;  // what the screen shows in each quadrant
};

class SpritePixels : public ::testing::TestWithParam<PixelCase> {
 protected:
  engine::testing::HeadlessEngine engine;
};

TEST_P(SpritePixels, QuadrantsLandWhereTheTransformSays) {
  const PixelCase& c = GetParam();
  MakeCamera();
  GameObject* go = GameObject::New("Quadrants");
  go->transform()->set_eulerAngles({0, 0, c.angle});
  // The colours go in as top left, top right, bottom left, bottom right, as the "plain" case
  // shows.
  auto* sr = go->AddComponent<SpriteRenderer>(Sprite::Create(QuadrantTexture(kRed, kGreen, kBlue, kWhite)));
  sr->flipX = c.flipX;
  sr->flipY = c.flipY;
  engine.RunFrame();
  auto frame = Frame();
  // The sprite covers 96 x 96 pixels around (270, 480); sample each quadrant's middle.
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 246, 504), c.topLeft)) << c.label;
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 294, 504), c.topRight)) << c.label;
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 246, 456), c.bottomLeft)) << c.label;
  EXPECT_TRUE(ColorNear(PixelAt(*frame, 294, 456), c.bottomRight)) << c.label;
}

// For "flip x, rotated 90" the flip first gives green, red over white, blue. The quarter turn then
// brings the top right colour, red, to the top left, and the bottom right one, blue, to the top
// right. Rotating first would put white at the top left.
INSTANTIATE_TEST_SUITE_P(Quadrants, SpritePixels,
                         ::testing::Values(PixelCase{"plain", false, false, 0, kRed, kGreen, kBlue, kWhite},
                                           PixelCase{"flip x", true, false, 0, kGreen, kRed, kWhite, kBlue},
                                           PixelCase{"flip y", false, true, 0, kBlue, kWhite, kRed, kGreen},
                                           PixelCase{"rotated 90", false, false, 90, kGreen, kWhite, kRed, kBlue},
                                           PixelCase{"rotated 180", false, false, 180, kWhite, kBlue, kGreen, kRed},
                                           PixelCase{"rotated 270", false, false, 270, kBlue, kRed, kWhite, kGreen},
                                           PixelCase{"flip x, rotated 90", true, false, 90, kRed, kBlue, kGreen, kWhite}),
                         [](const ::testing::TestParamInfo<PixelCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SpriteRect, CountsPixelsFromTheTexturesBottomLeft) {
  engine::testing::HeadlessEngine engine;
  auto tex = QuadrantTexture(kRed, kGreen, kBlue, kWhite, 100);
  // The bottom-right quarter of the texture, with a pivot at its centre.
  auto sprite = Sprite::Create(tex, {50, 0, 50, 50}, {0.5f, 0.5f}, 50);
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->size().x, 1);
  Rect uv = sprite->uvRect();
  EXPECT_FLOAT_EQ(uv.x, 0.5f);
  // The pixel rect counts y from the bottom but the uv rect counts from the top, so the lower half
  // of the texture starts at 0.5.
  EXPECT_FLOAT_EQ(uv.y, 0.5f);
  EXPECT_FLOAT_EQ(uv.width, 0.5f);

  MakeCamera();
  GameObject::New("Corner")->AddComponent<SpriteRenderer>(sprite);
  engine.RunFrame();
  EXPECT_TRUE(ColorNear(PixelAt(*Frame(), 270, 480), kWhite));
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

TEST(SpriteScale, ScaleAndCameraSizeChangeTheScreenRect) {
  engine::testing::HeadlessEngine engine;
  // A camera size is half the visible height: 960 / (2 * 2.5) = 192.
  Camera* cam = MakeCamera(2.5f);  // 192 px per unit
  auto* sr = MakeSprite("Wide", kRed, {0, 0, 0});
  sr->transform()->set_localScale({2, 0.5f, 1});
  engine.RunFrame();
  Rect r = Renderer::Get().lastFrame().Find("Wide")->screenRect;
  // One unit scaled by (2, 0.5) is 2 * 192 = 384 px wide and 0.5 * 192 = 96 px high.
  EXPECT_NEAR(r.width, 384, 0.01);
  EXPECT_NEAR(r.height, 96, 0.01);
  cam->orthographicSize = 10;  // zoomed out: 48 px per unit
  engine.RunFrame();
  r = Renderer::Get().lastFrame().Find("Wide")->screenRect;
  EXPECT_NEAR(r.width, 96, 0.01);
  EXPECT_NEAR(r.x, 270 - 48, 0.01);
}

}  // namespace
