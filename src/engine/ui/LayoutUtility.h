#pragma once
// LayoutUtility: the sizes an object asks for, combined over its layout
// elements (highest priority with a value wins; equal priorities take the
// largest). Axis 0 is width, 1 is height.
#include <functional>

namespace engine {

class RectTransform;
class ILayoutElement;

namespace LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis);
// Never less than the min size.
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                        float defaultValue);
// True when a LayoutElement (or other ignorer) takes the object out of layout.
bool IgnoresLayout(const RectTransform* rect);

}  // namespace LayoutUtility
}  // namespace engine
