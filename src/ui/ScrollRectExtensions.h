#pragma once
// ScrollRectExtensions::ScrollToChild: moves a scroll view's content so that
// `child` sits at the view's local origin. Every canvas is brought up to
// date first; then, with c the content's and t the child's world position
// in the view's local space, the content's anchored position becomes
// (c.x - t.x, c.y - t.y) on the axes the view scrolls, keeping c on the
// others. No bounds are applied. Nothing without a view, content or child.
namespace engine {
class ScrollRect;
class RectTransform;
}  // namespace engine

class ScrollRectExtensions {
 public:
  ScrollRectExtensions() = delete;

  static void ScrollToChild(engine::ScrollRect* view, engine::RectTransform* child);
};
