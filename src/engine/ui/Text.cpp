/*
 * Lays a label out at two scales: in canvas units to measure it for layout groups, and in screen
 * pixels to draw it. Measurements and the drawn layout are cached separately, each beside the text
 * and settings it was made from. The public fields can change without notice, so each use gathers
 * the settings afresh and compares them with the cached ones.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextFitReport.h"

namespace engine {
TextSettings Text::settings() const {
  TextSettings s;
  s.font = font;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.bestFit = resizeTextForBestFit;
  s.bestFitMinSize = resizeTextMinSize;
  s.bestFitMaxSize = resizeTextMaxSize;
  s.maxLines = maxLines;
  s.color = color;
  return s;
}

TextLayout Text::Layout() const {
  RectTransform* rt = rectTransform();
  Vec2 size = rt ? rt->rect().size() : Vec2{};
  return LayoutText(text, settings(), size);
}

Vec2 Text::Preferred(float wrapWidth) const {
  TextSettings s = settings();
  // Separate slots keep a width query and a wrapped height query in the same pass from evicting
  // each other.
  Measure& m = cache_[wrapWidth > 0 ? 1 : 0];
  if (m.valid && m.text == text && m.wrapWidth == wrapWidth && SameLayoutSettings(m.settings, s)) return m.size;
  m.text = text;
  m.settings = s;
  m.wrapWidth = wrapWidth;
  m.size = PreferredTextSize(text, s, wrapWidth);
  m.valid = true;
  return m.size;
}

void Text::Awake() {
  // The tracker receives pointers to this label, which OnDestroy withdraws.
  LayoutTracker::Current().Join(*this, {.element = this, .inputs = this});
  if (World* world = World::Current())
    if (TextFitReport* report = world->FindService<TextFitReport>()) report->LabelMade(*this);
}

void Text::OnDestroy() { LayoutTracker::Current().Leave(*this); }

// Answering also records what was seen: the first call returns true, and a second with nothing
// changed returns false. An extra caller would therefore use up the change.
bool Text::LayoutInputsChanged() {
  TextSettings now = settings();
  if (seen_.valid && seen_.text == text && SameLayoutSettings(seen_.settings, now)) return false;
  seen_.text = text;
  seen_.settings = now;
  seen_.valid = true;
  return true;
}

float Text::preferredWidth() const { return Preferred(0).x; }

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  // Zero asks for the unwrapped measurement. When wrapping, the height follows the rectangle's
  // current width, so the width has to be settled first.
  float width = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0;
  return Preferred(std::max(width, 0.0f)).y;
}

// The returned reference points into drawn_, so the next layout made there, by this method or
// PrepareGlyphs, overwrites it.
const TextLayout& Text::DrawnLayout(const TextSettings& s, Vec2 box) const {
  if (!drawn_.valid || drawn_.text != text || !(drawn_.box == box) || !SameLayoutSettings(drawn_.settings, s)) {
    LayoutTextInto(text, s, box, drawn_.layout);
    drawn_.text = text;
    drawn_.settings = s;
    drawn_.box = box;
    drawn_.valid = true;
  } else if (!(drawn_.layout.baseColor == s.color)) {
    // A fade or a colour change moves nothing: the glyphs take the new base
    // colour where they carry it.
    SetBaseColor(drawn_.layout, s.color);
  }
  return drawn_.layout;
}

bool Text::DrawnSettings(const Canvas& canvas, TextSettings& s, Quad& quad) const {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  quad = ScreenQuad(canvas);
  Rect r = rt->rect();
  // Screen pixels per canvas unit, from the drawn rectangle.
  float scale = r.height > 0 ? quad.height() / r.height : (r.width > 0 ? quad.width() / r.width : 1);
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) return false;
  s = settings();
  // Rounds to whole pixels but never below 1: size 14 at scale 1.5 gives 21, and at scale 0.02 it
  // gives 1 instead of 0.
  auto scaled = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
  s.fontSize = scaled(fontSize);
  s.bestFitMinSize = scaled(resizeTextMinSize);
  s.bestFitMaxSize = scaled(resizeTextMaxSize);
  return true;
}

void Text::PrepareGlyphs(std::string_view characters) const {
  const Canvas* on = canvas();
  TextSettings s;
  Quad quad;
  if (!on || !DrawnSettings(*on, s, quad)) return;
  TextEngine::Get().PrepareGlyphs(characters, s);
  // Laid out once too, for the layout's storage; drawn, it lays out its own text.
  LayoutTextInto(characters, s, {quad.width(), quad.height()}, drawn_.layout);
  // The storage now holds the layout of `characters`, so it must not pass for that of `text` at
  // the next draw.
  drawn_.valid = false;
}

void Text::Draw(RenderContext& ctx, const GraphicDrawState& state) const {
  if (!state.canvas || text.empty()) return;
  TextSettings s;
  Quad quad;
  if (!DrawnSettings(*state.canvas, s, quad)) return;
  // Tags replace the base colour; tint, material and group alpha apply to all.
  Color tint = tintColor();
  if (material) tint = material->color * tint;
  // Group alpha multiplies what tint and material left: 0.5 under a group at 0.5 draws at 0.25.
  tint.a *= state.alpha;
  DrawInfo info;
  info.kind = DrawKind::Text;
  info.name = gameObject()->name();
  info.source = gameObject()->handle();
  info.sortingOrder = canvas() ? canvas()->effectiveSortingOrder() : 0;
  // Laid out in the quad's pixel size, to match the font sizes DrawnSettings has already scaled.
  const TextLayout& layout = DrawnLayout(s, {quad.width(), quad.height()});
  ctx.DrawTextLayout(layout, quad, info, tint, s.color * tint);
  // Reached only by labels that really draw; those with empty text or no usable scale returned
  // earlier.
  if (World* world = World::Current())
    if (TextFitReport* report = world->FindService<TextFitReport>()) report->Judge(*this);
}

}  // namespace engine
