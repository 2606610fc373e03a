// Small glyphs draw whole wherever their box lands: "LE" at 16 px, its box
// at whole and at fractional screen points, shows the L's foot and the E's
// bottom bar, the rows an edge rule would drop first.
#include "RenderTestSupport.h"

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/render/TextLayout.h"

namespace render_test {
namespace {

// The widest run of lit pixels in the lowest lit row of the columns
// [x0, x1) of the frame, searched from screen row y0 up to y1.
int BottomRowRun(const Texture2D& frame, int x0, int x1, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    int run = 0, best = 0;
    for (int x = x0; x < x1; ++x) {
      run = PixelAt(frame, float(x), float(y)).r > 0.5f ? run + 1 : 0;
      best = std::max(best, run);
    }
    if (best > 0) return best;
  }
  return 0;
}

TEST(GlyphDraw, SmallCapitalsKeepTheirBottomRowsAtFractionalPositions) {
  for (const Vec2 at : {Vec2{100, 100}, Vec2{100.25f, 100.3f}, Vec2{100.5f, 100.5f}, Vec2{100.75f, 100.8f}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    engine::testing::HeadlessEngine app;
    MakeCamera();
    TextSettings settings;
    settings.fontSize = 16;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextLayout layout;
    Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
      layout = ctx.DrawText("LE", settings, Quad::FromRect({at.x, at.y, 60, 20}), {DrawKind::Text, "LE"});
    });
    app.RunFrame();
    ASSERT_EQ(layout.glyphs.size(), 2u);
    const std::shared_ptr<Texture2D> frame = Frame();
    ASSERT_TRUE(frame);
    // The E starts at its pen; the L lies before it.
    const int split = int(at.x + layout.glyphs[1].pen.x);
    const int bottom = int(at.y), top = int(at.y) + 20;
    EXPECT_GE(BottomRowRun(*frame, int(at.x), split, bottom, top), 5) << "the L's foot";
    EXPECT_GE(BottomRowRun(*frame, split, int(at.x) + 30, bottom, top), 5) << "the E's bottom bar";
  }
}

}  // namespace
}  // namespace render_test
