#pragma once
// Text layout: where each character of a text goes inside a box, without
// drawing. The UI's Text component measures with it (preferred sizes) and
// the renderer draws what it returns.
//
// Units: the box and the font size are in the same units (screen pixels
// when drawing; any unit when measuring, as metrics scale with the size).
// Layout coordinates have the origin at the box's TOP-LEFT corner, y down.
//
// Rules:
// - Lines break at '\n'. With HorizontalWrapMode::Wrap, lines also break at
//   the last space that keeps the line inside the box width (the space is
//   dropped); a word longer than the width breaks between characters.
// - Line height is the font's line skip of the line's largest size, times
//   lineSpacing; the first line's top is the box top.
// - alignment places the lines block vertically (upper / middle / lower)
//   and each line horizontally (left / center / right) in the box. Text
//   may overflow the box (above and below when middle aligned).
// - VerticalWrapMode::Truncate keeps only the first lines whose total
//   height fits the box height (then aligns them); Overflow keeps every line.
// - bestFit: the largest whole size between bestFitMinSize and
//   bestFitMaxSize at which every line fits in the box (width and height);
//   the minimum when none fits. The size used is in `fontSizeUsed`.
// - maxLines (0: no limit) keeps at most that many lines, whatever the
//   vertical mode; when the text needs more, the last kept line ends in an
//   ellipsis ("\u2026"), characters taken off its end until the ellipsis
//   fits the box width (wrapping) or, unwrapped, simply appended. The
//   preferred height counts at most that many lines.
// - `fits` says whether the text kept every line and, with bestFit, whether
//   some size of the range fit; lines that run past the box under an
//   Overflow mode do not count against it, lines a line limit drops do.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  std::shared_ptr<Font> font;  // nullptr: Font::Default()
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  int maxLines = 0;  // 0: as many lines as the text needs
  Color color = Color::White();  // base colour; colour tags replace it
};

struct TextGlyph {
  char32_t codepoint = 0;
  Vec2 pen;  // where the glyph's baseline starts (layout coordinates)
  float advance = 0;
  int fontSize = 0;  // size in pixels the glyph is drawn at
  FontStyle style = FontStyle::Normal;
  Color color;
  size_t sourceOffset = 0;  // byte offset in the source text
  bool tagged = false;  // the colour is a tag's, not the text's base colour
};

struct TextLine {
  float top = 0, baseline = 0, height = 0;
  float x = 0, width = 0;  // placement after alignment
  size_t firstGlyph = 0, glyphCount = 0;
};

// A stretch of visible text in one colour, from one source: the text's
// base colour or a colour tag (two neighbouring runs may thus share a
// colour).
struct TextRun {
  std::string text;
  Color color;
  bool tagged = false;
};

struct TextLayout {
  std::shared_ptr<Font> font;
  std::vector<TextGlyph> glyphs;  // visible glyphs (no spaces or line breaks)
  std::vector<TextLine> lines;
  int fontSizeUsed = 0;
  // Extent of the laid-out lines (widest line, total height).
  Vec2 size;
  // Size the text wants: width without wrapping; height when wrapped to the
  // box width (or unwrapped for Overflow).
  float preferredWidth = 0, preferredHeight = 0;
  // Lines were dropped by truncation or by the line limit.
  bool truncated = false;
  // No line was dropped and, with best fit, a size of the range fit.
  bool fits = true;
  // The visible text (tags removed) of the kept lines, '\n' between lines,
  // and the same split into runs of one colour and source.
  std::string visibleText;
  std::vector<TextRun> runs;
  // The base colour the untagged glyphs and runs carry.
  Color baseColor = Color::White();
};

// Whether two settings lay a text out alike: all but the colour, which does
// not change where anything goes.
bool SameLayoutSettings(const TextSettings& a, const TextSettings& b);

// Lays out a text in a box of `boxSize` with the current world's text engine.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vec2 boxSize);
// The same into `layout`, reusing its storage: laying a text out again
// allocates nothing once the layout (and the engine's own buffers) have grown.
void LayoutTextInto(std::string_view text, const TextSettings& settings, Vec2 boxSize, TextLayout& layout);
// Gives a laid-out text a new base colour: the glyphs and runs that carry
// the base colour take `base`; tag colours stay. The colour changes no
// position, so a text that only changes colour need not be laid out again.
void SetBaseColor(TextLayout& layout, Color base);
// Preferred size of a text: width unwrapped; height when wrapped at
// `wrapWidth` (no wrapping when wrapWidth <= 0 or Overflow).
Vec2 PreferredTextSize(std::string_view text, const TextSettings& settings, float wrapWidth = 0);

}  // namespace engine
