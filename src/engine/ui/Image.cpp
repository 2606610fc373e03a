/*
 * Sizes and draws a sprite in the graphic's rectangle. pixelsPerUnit converts sprite pixels to
 * canvas units, and the preferred sizes, SetNativeSize and the border scale in Draw all rest on
 * it. Between Awake and OnDestroy the image is joined to the LayoutTracker, as both a layout
 * element and a source of inputs.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 400 sprite pixels
// take 200 canvas units. A reference of zero or less gives 1, which avoids the division.
float Image::pixelsPerUnit() const {
  const auto& s = activeSprite();
  float spritePpu = s ? s->pixelsPerUnit() : 100;
  Canvas* c = canvas();
  float reference = c ? c->rootCanvas()->referencePixelsPerUnit : 100;
  return reference > 0 ? spritePpu / reference : 1;
}

void Image::Awake() { LayoutTracker::Current().Join(*this, {.element = this, .inputs = this}); }

void Image::OnDestroy() { LayoutTracker::Current().Leave(*this); }

bool Image::LayoutInputsChanged() {
  const auto& s = activeSprite();
  return TakeIfChanged(seen_, s ? SeenSprite{true, s->rect(), s->pixelsPerUnit()} : SeenSprite{});
}

float Image::preferredWidth() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  return s->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  const auto& s = activeSprite();
  if (!rt || !s) return;
  float ppu = pixelsPerUnit();
  // Collapses the anchors to one point, so that sizeDelta becomes the full size and not an
  // addition to a stretched one.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

void Image::Draw(RenderContext& ctx, const GraphicDrawState& state) const {
  RectTransform* rt = rectTransform();
  if (!rt || !state.canvas) return;
  if (type == ImageType::Filled && fillAmount_ <= 0) return;
  Quad quad = ScreenQuad(*state.canvas);
  ImageOptions options;
  options.type = type;
  options.fillMethod = fillMethod;
  options.fillOrigin = fillOrigin;
  options.fillAmount = fillAmount_;
  options.fillClockwise = fillClockwise;
  options.preserveAspect = preserveAspect;
  options.fillCenter = fillCenter;
  // Screen pixels per sprite border pixel: canvas units per sprite pixel
  // times screen pixels per canvas unit.
  Rect r = rt->rect();
  float screenPerUnit = r.width > 0 ? quad.width() / r.width : 1;
  float ppu = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
  // A rectangle 100 units wide that covers 200 screen pixels has a screenPerUnit of 2; with a ppu
  // of 2, each border pixel takes one screen pixel.
  options.borderScale = screenPerUnit / ppu;
  DrawInfo info;
  info.kind = DrawKind::Image;
  info.name = gameObject()->name();
  info.source = gameObject()->handle();
  info.sortingOrder = canvas() ? canvas()->effectiveSortingOrder() : 0;
  ctx.DrawSprite(activeSprite().get(), quad, DrawColor(state.alpha), options, info, material ? material->blendMode : BlendMode::Alpha);
}

}  // namespace engine
