#include "util/UiHelper.h"

#include "engine/core/RectTransform.h"

void UiHelper::FitHeightToSprite(engine::Image& image) {
  if (!image.sprite) return;
  const engine::Rect bounds = image.sprite->bounds();
  // A zero width (also 0 x 0, whose ratio is not a number) has no proportions to keep.
  if (bounds.width == 0.0f || bounds.width / bounds.height == 0.0f) return;
  engine::RectTransform* rect = image.rectTransform();
  if (!rect) return;
  const float width = rect->sizeDelta().x;
  rect->set_sizeDelta({width, width * bounds.height / bounds.width});
}
