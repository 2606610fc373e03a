// Text layout without drawing (wrapping, alignment, best fit, truncation,
// rich-text tags) and text drawn through an overlay pass.
#include "RenderTestSupport.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RichText.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"

using namespace engine;
using namespace render_test;

namespace {

// Lays texts out into boxes and checks relations between the results instead of recorded numbers:
// widths and line heights are measured with the engine first and then used to build the next box
// or expectation, so most checks do not depend on the font's exact metrics. Layout coordinates
// start at the box's upper left corner and tops grow downwards. The later tests cover tag and
// colour parsing, the glyph cache, and text drawn by an overlay pass, whose layout is matched with
// the pixels. Each test gets its own settings object, which it changes step by step, so later
// checks in a test inherit earlier changes.
class TextLayoutTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  TextSettings settings;
  void SetUp() override { settings.fontSize = 20; }
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheWidthAndBreaksLongWords) {
  // Keeps lines that run past the bottom of the box, so the checks see the wrapping alone.
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  TextLayout one = LayoutText("alpha beta gamma delta", settings, {1000, 100});
  ASSERT_EQ(one.lines.size(), 1u);
  float full = one.lines[0].width;

  // Less than the full width, so one line cannot hold the text.
  float width = full * 0.6f;
  TextLayout wrapped = LayoutText("alpha beta gamma delta", settings, {width, 500});
  ASSERT_GE(wrapped.lines.size(), 2u);
  for (const auto& line : wrapped.lines) EXPECT_LE(line.width, width + 0.01f);
  // Breaks replace a space; no line starts or ends with one.
  EXPECT_EQ(StripRichTextTags(wrapped.visibleText).find(" \n"), std::string::npos);
  EXPECT_EQ(wrapped.visibleText.find("\n "), std::string::npos);
  std::string joined = wrapped.visibleText;
  // Turning the breaks back into spaces must give the source again, which shows that wrapping lost
  // no characters.
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  EXPECT_EQ(joined, "alpha beta gamma delta");
  EXPECT_GT(wrapped.lines[1].top, wrapped.lines[0].top);

  TextLayout word = LayoutText("abcdefghijklmnopqrstuvwxyz", settings, {60, 500});
  EXPECT_GT(word.lines.size(), 2u);
  for (const auto& line : word.lines) EXPECT_LE(line.width, 60.01f);
  // A broken word gains no hyphens and loses no letters: 26 in, 26 out.
  EXPECT_EQ(word.glyphs.size(), 26u);

  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(LayoutText("alpha beta gamma delta", settings, {width, 500}).lines.size(), 1u);
  // The blank line counts as a line, hence four.
  EXPECT_EQ(LayoutText("one\ntwo\n\nfour", settings, {500, 500}).lines.size(), 4u);
}

struct AlignCase {
  TextAnchor anchor;
  int column;  // 0 left, 1 centre, 2 right
  int row;     // 0 upper, 1 middle, 2 lower
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {
 protected:
  engine::testing::HeadlessEngine engine;
};

TEST_P(TextAlignment, PlacesTheBlockAndEachLineInTheBox) {
  TextSettings s;
  s.fontSize = 20;
  s.alignment = GetParam().anchor;
  Vec2 box{300, 200};
  TextLayout layout = LayoutText("wide line here\nshort", s, box);
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const auto& line : layout.lines) {
    float expectedX = GetParam().column == 0 ? 0 : GetParam().column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
    EXPECT_NEAR(line.x, expectedX, 0.01f);
  }
  float blockTop = layout.lines.front().top;
  float blockBottom = layout.lines.back().top + layout.lines.back().height;
  // Vertically the lines move as one block: one 48 high in the 200 high box would start at 0, 76
  // or 152.
  float expectedTop = GetParam().row == 0 ? 0 : GetParam().row == 1 ? (box.y - (blockBottom - blockTop)) / 2 : box.y - (blockBottom - blockTop);
  EXPECT_NEAR(blockTop, expectedTop, 0.01f);
  // Glyphs follow their line's placement.
  EXPECT_NEAR(layout.glyphs.front().pen.x, layout.lines.front().x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 1, 0},
                                           AlignCase{TextAnchor::UpperRight, 2, 0}, AlignCase{TextAnchor::MiddleLeft, 0, 1},
                                           AlignCase{TextAnchor::MiddleCenter, 1, 1}, AlignCase{TextAnchor::MiddleRight, 2, 1},
                                           AlignCase{TextAnchor::LowerLeft, 0, 2}, AlignCase{TextAnchor::LowerCenter, 1, 2},
                                           AlignCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
  settings.bestFit = true;
  settings.bestFitMinSize = 8;
  settings.bestFitMaxSize = 60;
  const char* text = "A sentence long enough to need shrinking in a small box";
  TextLayout small = LayoutText(text, settings, {200, 60});
  EXPECT_LT(small.fontSizeUsed, 60);
  EXPECT_GE(small.fontSizeUsed, 8);
  EXPECT_LE(small.size.x, 200.01f);
  EXPECT_LE(small.size.y, 60.01f);
  EXPECT_FALSE(small.truncated);
  EXPECT_TRUE(small.fits);
  // One size up no longer fits.
  TextSettings bigger = settings;
  bigger.bestFit = false;
  bigger.fontSize = small.fontSizeUsed + 1;
  // Truncation would drop the lines below the box and could hide the overflow this check looks
  // for.
  bigger.verticalOverflow = VerticalWrapMode::Overflow;
  TextLayout over = LayoutText(text, bigger, {200, 60});
  EXPECT_TRUE(over.size.y > 60 || over.size.x > 200);

  EXPECT_GT(LayoutText(text, settings, {400, 200}).fontSizeUsed, small.fontSizeUsed);
  // The maximum caps the search, however much room the box leaves.
  EXPECT_EQ(LayoutText("short", settings, {2000, 2000}).fontSizeUsed, 60);
  TextLayout none = LayoutText(text, settings, {5, 5});
  // When no size fits, the layout falls back to the minimum of the range and reports that through
  // fits.
  EXPECT_EQ(none.fontSizeUsed, 8);
  EXPECT_FALSE(none.fits) << "no size of the range fits";
}

TEST_F(TextLayoutTest, TruncateKeepsTheLinesThatFitAndLineSpacingSpreadsThem) {
  TextLayout all = LayoutText("one\ntwo\nthree", settings, {200, 1000});
  ASSERT_EQ(all.lines.size(), 3u);
  // Measured between two tops, so it is the distance from line to line, whatever the font's own
  // height.
  float lineHeight = all.lines[1].top - all.lines[0].top;
  // Room for one and a half lines: the second would end at twice the line height, so it is dropped
  // whole and not cut through.
  TextLayout cut = LayoutText("one\ntwo\nthree", settings, {200, lineHeight * 1.5f});
  EXPECT_EQ(cut.lines.size(), 1u);
  EXPECT_TRUE(cut.truncated);
  EXPECT_FALSE(cut.fits);
  EXPECT_TRUE(all.fits);
  EXPECT_EQ(cut.visibleText, "one");
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  // The same box as before; the mode is the one difference.
  TextLayout over = LayoutText("one\ntwo\nthree", settings, {200, lineHeight * 1.5f});
  EXPECT_EQ(over.lines.size(), 3u);
  EXPECT_TRUE(over.fits) << "an Overflow mode keeps every line";

  settings.lineSpacing = 2;
  TextLayout spaced = LayoutText("one\ntwo", settings, {200, 1000});
  EXPECT_NEAR(spaced.lines[1].top - spaced.lines[0].top, 2 * lineHeight, 0.01f);
}

// A line limit keeps that many lines in any vertical mode and ends the last
// kept one in an ellipsis that stays inside the width; a text within the
// limit is untouched; the preferred height counts the kept lines only.
TEST_F(TextLayoutTest, ALineLimitEndsTheLastKeptLineInAnEllipsisInsideTheWidth) {
  const std::string text = "one two three four five six seven eight nine ten eleven twelve";
  // The width of four words, measured by the engine, which guarantees that the twelve words need
  // more lines than the limit of three allows.
  const float width = PreferredTextSize("one two three four", settings).x;
  const TextLayout free = LayoutText(text, settings, {width, 1000});
  ASSERT_GT(free.lines.size(), 3u);
  const float lineHeight = free.lines[1].top - free.lines[0].top;
  settings.maxLines = 3;
  // The box is 1000 high, so neither mode has a reason of its own to drop lines and the limit must
  // act alike in both.
  for (VerticalWrapMode mode : {VerticalWrapMode::Truncate, VerticalWrapMode::Overflow}) {
    SCOPED_TRACE(mode == VerticalWrapMode::Truncate ? "Truncate" : "Overflow");
    settings.verticalOverflow = mode;
    const TextLayout cut = LayoutText(text, settings, {width, 1000});
    ASSERT_EQ(cut.lines.size(), 3u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_FALSE(cut.fits);
    for (const TextLine& line : cut.lines) EXPECT_LE(line.width, width + 0.01f);
    ASSERT_FALSE(cut.glyphs.empty());
    EXPECT_EQ(cut.glyphs.back().codepoint, U'\u2026');
    // The ellipsis has to lie within the line's reported width, not hang over its end.
    EXPECT_LE(cut.glyphs.back().pen.x + cut.glyphs.back().advance, cut.lines[2].x + cut.lines[2].width + 0.01f);
    const size_t lastLine = cut.visibleText.rfind('\n');
    ASSERT_NE(lastLine, std::string::npos);
    const std::string third = cut.visibleText.substr(lastLine + 1);
    EXPECT_TRUE(third.ends_with("\u2026")) << third;
    // The ellipsis takes three bytes in UTF-8; removing them leaves the last character before it.
    EXPECT_NE(third.substr(0, third.size() - 3).back(), ' ') << "no space before the ellipsis";
    EXPECT_NEAR(cut.preferredHeight, 3 * lineHeight, 0.01f);
    EXPECT_NEAR(PreferredTextSize(text, settings, width).y, 3 * lineHeight, 0.01f);
  }

  // The limit of three still applies here, but the text needs one line.
  const TextLayout within = LayoutText("one two three", settings, {width, 1000});
  EXPECT_TRUE(within.fits);
  EXPECT_FALSE(within.truncated);
  EXPECT_EQ(within.visibleText, "one two three");

  // Line breaks count as lines too; an unwrapped line takes the ellipsis
  // at its end.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // A width of 10 does not matter with Overflow. The limit keeps three of the four lines, and the
  // ellipsis follows the "c".
  const TextLayout broken = LayoutText("a\nb\nc\nd", settings, {10, 1000});
  EXPECT_EQ(broken.visibleText, "a\nb\nc\u2026");
  EXPECT_FALSE(broken.fits);
}

TEST_F(TextLayoutTest, PreferredSizeIsUnwrappedWidthAndWrappedHeight) {
  const char* text = "several words that wrap";
  TextLayout wide = LayoutText(text, settings, {5000, 5000});
  Vec2 unwrapped = PreferredTextSize(text, settings);
  EXPECT_NEAR(unwrapped.x, wide.lines[0].width, 0.01f);
  EXPECT_NEAR(unwrapped.y, wide.size.y, 0.01f);
  // Wrapping at half the width takes at least two lines, which raises the preferred height but
  // leaves the preferred width as it was.
  Vec2 wrapped = PreferredTextSize(text, settings, unwrapped.x / 2);
  EXPECT_NEAR(wrapped.x, unwrapped.x, 0.01f);
  EXPECT_GE(wrapped.y, 2 * unwrapped.y - 0.01f);
  // Best fit and truncation do not change what the text would like.
  settings.bestFit = true;
  TextLayout tiny = LayoutText(text, settings, {20, 10});
  EXPECT_NEAR(tiny.preferredWidth, unwrapped.x, 0.01f);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirSpanAndNeverShowAsCharacters) {
  settings.color = {1, 1, 1, 1};
  TextLayout layout = LayoutText(
      "<color=#FF0000>Red</color> <b>bold</b> <color=#00FF0080>half</color> <size=30>big</size> <i>it</i> <color=blue>b</color>",
      settings, {2000, 200});
  EXPECT_EQ(layout.visibleText, "Red bold half big it b");
  for (const auto& g : layout.glyphs) {
    EXPECT_NE(g.codepoint, U'<');
    EXPECT_NE(g.codepoint, U'>');
  }
  // Runs split where the colour changes, not where the style does: " bold " is one run with its
  // spaces, and the big and italic words share another. That makes five: Red, bold, half, big with
  // it, and b.
  ASSERT_GE(layout.runs.size(), 5u);
  EXPECT_EQ(layout.runs[0].text, "Red");
  EXPECT_TRUE(ColorNear(layout.runs[0].color, {1, 0, 0, 1}));
  EXPECT_EQ(layout.runs[1].text, " bold ");
  EXPECT_TRUE(ColorNear(layout.runs[1].color, {1, 1, 1, 1}));
  EXPECT_EQ(layout.runs[2].text, "half");
  // The last two hex digits are the alpha: 0x80 is 128 of 255.
  EXPECT_TRUE(ColorNear(layout.runs[2].color, {0, 1, 0, 128 / 255.0f}));
  EXPECT_TRUE(ColorNear(layout.runs.back().color, {0, 0, 1, 1}));
  // Styles reach the glyphs.
  auto glyphAt = [&](size_t index) { return layout.glyphs[index]; };
  // Spaces have no glyph, so the indices count letters alone: Red is 0..2, bold 3..6, half 7..10,
  // big 11..13 and it 14..15.
  EXPECT_EQ(glyphAt(3).style, FontStyle::Bold);      // 'b' of bold
  EXPECT_EQ(glyphAt(11).fontSize, 30);               // 'b' of big
  EXPECT_EQ(glyphAt(14).style, FontStyle::Italic);   // 'i' of it
}

TEST_F(TextLayoutTest, MalformedOrUnknownTagsStayText) {
  struct Case {
    const char* source;
    const char* visible;
  };
  // An opening tag with an unknown name or a bad value stays as text, yet a known closing tag is
  // removed even when nothing is open: "<color=#GG0000>x</color>" keeps its start and loses its
  // end. An opening tag that is never closed is still taken as a tag.
  for (const Case& c : {Case{"<colour=red>x", "<colour=red>x"}, Case{"<color=#GG0000>x</color>", "<color=#GG0000>x"},
                        Case{"a < b > c", "a < b > c"}, Case{"</b>stray", "stray"}, Case{"<b>open", "open"},
                        Case{"<size=0>s</size>", "<size=0>s"}}) {
    EXPECT_EQ(StripRichTextTags(c.source), c.visible) << c.source;
  }
  settings.richText = false;
  EXPECT_EQ(LayoutText("<b>raw</b>", settings, {1000, 100}).visibleText, "<b>raw</b>");
}

TEST(HtmlColor, ParsesHexAndNames) {
  EXPECT_TRUE(ColorNear(*ParseHtmlColor("#FF8000"), {1, 128 / 255.0f, 0, 1}));
  EXPECT_TRUE(ColorNear(*ParseHtmlColor("#ff800040"), {1, 128 / 255.0f, 0, 64 / 255.0f}));
  // In the short form each digit is doubled, so F00 reads as FF0000.
  EXPECT_TRUE(ColorNear(*ParseHtmlColor("#F00"), {1, 0, 0, 1}));
  EXPECT_TRUE(ColorNear(*ParseHtmlColor("Red"), {1, 0, 0, 1}));
  // Five digits match no accepted form, and a name must match whole: "reddish" does not count as
  // "red".
  EXPECT_FALSE(ParseHtmlColor("#12345"));
  EXPECT_FALSE(ParseHtmlColor("reddish"));
  EXPECT_FALSE(ParseHtmlColor(""));
}

TEST_F(TextLayoutTest, VietnameseAndMalformedUtf8LayOut) {
  TextLayout vi = LayoutText("Tiếng Việt", settings, {1000, 100});
  EXPECT_EQ(vi.glyphs.size(), 9u);
  EXPECT_EQ(vi.visibleText, "Tiếng Việt");
  // The literal is split so that the 'b' is not read as part of the hex escape. The stray byte
  // becomes one replacement character, and the letters around it survive.
  TextLayout bad = LayoutText(std::string("a\xff" "b"), settings, {1000, 100});
  ASSERT_EQ(bad.glyphs.size(), 3u);
  EXPECT_EQ(bad.glyphs[1].codepoint, char32_t(0xFFFD));
}

TEST_F(TextLayoutTest, MissingFontFileLogsOnceAndLaysOutNothing) {
  settings.font = Font::FromFile("/nonexistent/font.ttf");
  EXPECT_TRUE(LayoutText("abc", settings, {100, 100}).glyphs.empty());
  // The second attempt must fail quietly: the error is logged once, not for each layout.
  EXPECT_TRUE(LayoutText("abc", settings, {100, 100}).glyphs.empty());
  EXPECT_EQ(engine.logs().Count(LogLevel::Error, "font.ttf"), 1);
}

TEST_F(TextLayoutTest, GlyphImagesAreCachedPerFileSizeAndStyle) {
  TextEngine& text = TextEngine::Get();
  const Font& font = *Font::Default();
  // This pointer is held and compared across later Glyph calls, so a cached image has to keep its
  // address while others are added.
  const auto* a = text.Glyph(font, FontStyle::Normal, 20, U'A');
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->page, nullptr);
  EXPECT_EQ(text.Glyph(font, FontStyle::Normal, 20, U'A'), a);  // the cached image, not a new one
  // Every part of the key tells faces apart: size, style with its own file,
  // and a style synthesised from a file's regular face.
  const auto* larger = text.Glyph(font, FontStyle::Normal, 40, U'A');
  const auto* bold = text.Glyph(font, FontStyle::Bold, 20, U'A');
  // A second font object over the same file. Since its normal 'A' must be the very image cached
  // above, the key goes by file and not by font object.
  auto single = Font::FromFile(font.regularFile);
  const auto* synthesisedBold = text.Glyph(*single, FontStyle::Bold, 20, U'A');
  for (const auto* other : {larger, bold, synthesisedBold}) {
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, a);
  }
  EXPECT_NE(synthesisedBold, bold);
  // Twice the size must give a taller image, so the larger entry is not the small one under
  // another key.
  EXPECT_GT(larger->offset.height, a->offset.height);
  // The regular face of a single-file font is the default font's regular face.
  EXPECT_EQ(text.Glyph(*single, FontStyle::Normal, 20, U'A'), a);
}

// Counts pixels of a colour inside a screen rect of a frame.
int CountNear(const Texture2D& frame, const Rect& r, Color c) {
  // Truncates the edges to whole pixels and leaves out the right and upper ones, so two rects that
  // share an edge never count a pixel twice. A channel may be off by just under 0.1, which leaves
  // out most blended edge pixels; alpha is not compared.
  int n = 0;
  for (int y = int(r.y); y < int(r.yMax()); ++y)
    for (int x = int(r.x); x < int(r.xMax()); ++x)
      if (Color p = PixelAt(frame, float(x), float(y));
          std::fabs(p.r - c.r) < 0.1f && std::fabs(p.g - c.g) < 0.1f && std::fabs(p.b - c.b) < 0.1f)
        ++n;
  return n;
}

TEST_F(TextLayoutTest, DrawnTextShowsTagColoursAndIsRecorded) {
  settings.fontSize = 40;
  settings.color = {1, 1, 1, 1};
  Rect box{20, 800, 500, 60};
  TextLayout drawn;
  // The pass captures the locals by reference and runs inside RunFrame, so drawn is filled only
  // after that call, and the frame has to run while these locals are alive.
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    DrawInfo info;
    info.kind = DrawKind::Text;
    info.name = "Label";
    drawn = ctx.DrawText("<color=#FF0000>RRRR</color>WWWW", settings, Quad::FromRect(box), info);
  });
  engine.RunFrame();
  // Finds the record by a part of its text; the whole is "RRRRWWWW", without the tags.
  const DrawRecord* rec = Renderer::Get().lastFrame().FindText("RRRR");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->name, "Label");
  EXPECT_EQ(rec->text, "RRRRWWWW");
  // An overlay pass belongs to no camera, and this scene has none.
  EXPECT_EQ(rec->camera, "");
  ASSERT_EQ(rec->runs.size(), 2u);
  EXPECT_TRUE(ColorNear(rec->runs[0].color, {1, 0, 0, 1}));

  // The red word's pixels are red and the white word's white.
  ASSERT_EQ(drawn.glyphs.size(), 8u);
  // Glyph 4 is the first W. Pen positions count from the box's left edge, so box.x is added to get
  // a screen position.
  float split = box.x + drawn.glyphs[4].pen.x;
  auto frame = Frame();
  Rect left{box.x, box.y, split - box.x, box.height};
  Rect right{split, box.y, box.xMax() - split, box.height};
  // More than 100 pixels shows real letters and not a stray dot, while the zero counts show that
  // neither colour spills over the split.
  EXPECT_GT(CountNear(*frame, left, {1, 0, 0, 1}), 100);
  EXPECT_EQ(CountNear(*frame, left, {1, 1, 1, 1}), 0);
  EXPECT_GT(CountNear(*frame, right, {1, 1, 1, 1}), 100);
  EXPECT_EQ(CountNear(*frame, right, {1, 0, 0, 1}), 0);
  // Nothing is drawn outside the box's line.
  EXPECT_EQ(CountNear(*frame, {0, 0, 540, 700}, {1, 1, 1, 1}), 0);
}

}  // namespace
