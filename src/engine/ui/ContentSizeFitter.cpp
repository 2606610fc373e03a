/*
 * Measures the content along one axis and resizes the rectangle to it, leaving unconstrained axes
 * untouched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rect = gameObject() ? gameObject()->rectTransform() : nullptr;
  if (!rect || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  // The cap affects width alone: a measured 500 with maxWidth 300 becomes 300.
  if (axis == 0 && maxWidth > 0) size = std::min(size, maxWidth);
  rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
