/*
 * Draws a texture region as one quad and takes part in layout both as an element and as watched
 * inputs, joining the tracker on Awake and leaving it on OnDestroy.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RawImage::Awake() { LayoutTracker::Current().Join(*this, {.element = this, .inputs = this}); }

void RawImage::OnDestroy() { LayoutTracker::Current().Leave(*this); }

bool RawImage::LayoutInputsChanged() {
  // Without a texture the preferred size is 0, so uvRect is left out and changing it then triggers
  // no layout.
  return TakeIfChanged(seen_, texture ? SeenTexture{true, texture->width(), texture->height(), uvRect} : SeenTexture{});
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  // With both anchors at one point, sizeDelta is the size itself rather than an addition to the
  // parent's.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::Draw(RenderContext& ctx, const GraphicDrawState& state) const {
  if (!rectTransform() || !state.canvas) return;
  DrawInfo info;
  info.kind = DrawKind::Image;
  info.name = gameObject()->name();
  info.source = gameObject()->handle();
  info.sortingOrder = canvas() ? canvas()->effectiveSortingOrder() : 0;
  // The renderer's texture coordinates start at the top-left.
  Rect uv{uvRect.x, 1 - uvRect.y - uvRect.height, uvRect.width, uvRect.height};
  // The flip turns a bottom quarter (y 0, height 0.25) into y 0.75.
  ctx.DrawQuad(texture, ScreenQuad(*state.canvas), uv, DrawColor(state.alpha), info,
               material ? material->blendMode : BlendMode::Alpha);
}

}  // namespace engine
