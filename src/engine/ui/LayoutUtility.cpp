/*
 * Answers what size an object asks for by folding the live parts LayoutTracker keeps for it into
 * one number per property. The size getters choose the property by axis and leave the priority
 * rules to GetLayoutProperty; IgnoresLayout walks the same parts for its own test.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine::LayoutUtility {

float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                        float defaultValue) {
  // A missing rectangle gives 0, whatever defaultValue is.
  if (!rect || !rect->gameObject()) return 0;
  float value = defaultValue;
  int best = INT_MIN;
  for (const LayoutTracker::Part& part : LayoutTracker::Current().PartsOf(*rect->gameObject())) {
    if (!part.roles.element || !part.live()) continue;
    const ILayoutElement& e = *part.roles.element;
    int priority = e.layoutPriority();
    if (priority < best) continue;
    float v = property(e);
    // A negative value counts as not set and leaves best alone, so -1 at priority 2 still lets 20
    // at priority 0 win.
    if (v < 0) continue;
    // A higher priority replaces even a larger value: 50 at priority 0 gives way to 30 at priority
    // 1.
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

float GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rect, int axis) {
  float pref = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                         : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // A min of 100 with a preferred size of 60 gives 100.
  return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool IgnoresLayout(const RectTransform* rect) {
  // Without an object there is nothing to lay out, so it counts as ignored.
  if (!rect || !rect->gameObject()) return true;
  for (const LayoutTracker::Part& part : LayoutTracker::Current().PartsOf(*rect->gameObject()))
    if (part.roles.ignorer && part.live() && part.roles.ignorer->ignoreLayout()) return true;
  return false;
}

}  // namespace engine::LayoutUtility
