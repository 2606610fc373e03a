// A text drawn into a clip shows exactly the ink that reaches into it,
// wherever its box lies: glyphs that overflow a box beside the clip, or run
// from a quarter-turned box into it, are drawn there as without the clip; a
// text far outside draws nothing and is still recorded.
#include "RenderTestSupport.h"

#include <memory>

#include "engine/render/RenderContext.h"
#include "engine/render/TextLayout.h"

namespace render_test {
namespace {

struct ClipCase {
  const char* label;
  Quad box;
  Rect clip;
  bool inkInClip;
};

// A box `along` wide and `across` high whose text reads upwards from `start`.
Quad TurnedUp(Vec2 start, float along, float across) {
  return {start, start - Vec2{across, 0}, start + Vec2{-across, along}, start + Vec2{0, along}};
}

// The frame of a long overflowing word drawn into `box`, within `clip` when
// given; `recorded` tells whether the draw list kept the text.
std::shared_ptr<Texture2D> DrawnFrame(const Quad& box, const Rect* clip, bool* recorded = nullptr) {
  engine::testing::HeadlessEngine app;
  MakeCamera();
  TextSettings settings;
  settings.fontSize = 24;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    if (clip) ctx.PushClipRect(*clip);
    ctx.DrawText("WWWWWWWWWW", settings, box, {DrawKind::Text, "Row"});
    if (clip) ctx.PopClipRect();
  });
  app.RunFrame();
  if (recorded) *recorded = Renderer::Get().lastFrame().Find("Row") != nullptr;
  return Frame();
}

bool Inside(const Rect& r, int x, int y) { return x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax(); }

TEST(ClippedText, ShowsInTheClipExactlyTheInkThatReachesIt) {
  const ClipCase cases[] = {
      {"overflowing its box beside the clip", Quad::FromRect({20, 400, 20, 30}), {100, 380, 200, 80}, true},
      {"turned a quarter, running up into the clip", TurnedUp({300, 100}, 20, 30), {250, 200, 80, 100}, true},
      {"wholly inside the clip", Quad::FromRect({150, 600, 200, 40}), {100, 580, 300, 100}, true},
      {"far from the clip", Quad::FromRect({20, 50, 200, 30}), {100, 700, 200, 100}, false},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::shared_ptr<Texture2D> free = DrawnFrame(c.box, nullptr);
    bool recorded = false;
    const std::shared_ptr<Texture2D> clipped = DrawnFrame(c.box, &c.clip, &recorded);
    ASSERT_TRUE(free && clipped);
    EXPECT_TRUE(recorded);
    int lit = 0, wrongInside = 0, litOutside = 0;
    for (int y = 0; y < clipped->height(); ++y)
      for (int x = 0; x < clipped->width(); ++x) {
        const Color shown = PixelAt(*clipped, float(x), float(y));
        if (Inside(c.clip, x, y)) {
          const Color unclipped = PixelAt(*free, float(x), float(y));
          if (unclipped.r > 0.1f) ++lit;
          if (shown.r != unclipped.r || shown.g != unclipped.g || shown.b != unclipped.b) ++wrongInside;
        } else if (shown.r > 0) {
          ++litOutside;
        }
      }
    EXPECT_EQ(lit > 0, c.inkInClip) << lit << " lit pixels in the clip";
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(litOutside, 0);
  }
}

}  // namespace
}  // namespace render_test
