/*
 * Works out a rectangle's size and position from its anchors, pivot and size delta within the
 * parent's rectangle. Sizes and local positions are computed on each call; only the world corners
 * are cached, under the scene version. Changes here go through Set, which raises that version and
 * lists the rectangle with the world.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void RectTransform::NoteChanged() {
  if (World* w = World::Current()) w->NoteRectChanged(*this);
}

Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  if (p && p->isRect()) return static_cast<const RectTransform*>(p)->rect();
  return Rect{};
}

Rect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  // With both anchors at one point the size is the size delta alone, and
  // the parents need not be asked: deep trees of laid-out elements stay
  // linear instead of walking to the root for every rectangle.
  if (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y) {
    // A parent 200 wide with anchors at 0.25 and 0.75 spans 100, so a size delta of 10 gives a
    // width of 110.
    const Rect pr = ParentRect();
    size = {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  }
  return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::localPosition() const {
  // The pivot sits at the anchored position from the point between the
  // anchors that matches the pivot, in the parent's local space.
  Rect pr = ParentRect();
  Vec2 anchorLo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
  Vec2 anchorHi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
  // With a parent from x -100 to 100, anchors 0 and 1 and pivot 0.25, the reference is -50; an
  // anchored x of 10 gives -40.
  Vec2 ref{anchorLo.x + (anchorHi.x - anchorLo.x) * pivot_.x, anchorLo.y + (anchorHi.y - anchorLo.y) * pivot_.y};
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

// The reference point doesn't depend on the anchored position, so moving that by the difference
// lands exactly on `p`.
void RectTransform::set_localPosition(Vec3 p) {
  Vec3 now = localPosition();
  Set(anchoredPosition_, anchoredPosition_ + Vec2{p.x - now.x, p.y - now.y});
  Set(localPosition_.z, p.z);
}

void RectTransform::CopyValuesFrom(const Transform& other) {
  Transform::CopyValuesFrom(other);
  if (other.isRect()) {
    const auto& r = static_cast<const RectTransform&>(other);
    Set(anchorMin_, r.anchorMin_);
    Set(anchorMax_, r.anchorMax_);
    Set(pivot_, r.pivot_);
    Set(anchoredPosition_, r.anchoredPosition_);
    Set(sizeDelta_, r.sizeDelta_);
  }
}

// The pivot can stay as it is: the reference point falls at the pivot's own fraction of the
// parent, so a zero offset fits for any pivot.
void RectTransform::StretchToParent() {
  Set(anchorMin_, Vec2{0, 0});
  Set(anchorMax_, Vec2{1, 1});
  Set(sizeDelta_, Vec2{0, 0});
  Set(anchoredPosition_, Vec2{0, 0});
}

// Solves rect()'s size formula for the delta: an anchor span of 100 and a wanted size of 130 store
// 30. The anchored position stays, so the rectangle grows about its pivot.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = ParentRect();
  if (axis == 0) {
    Set(sizeDelta_.x, size - pr.width * (anchorMax_.x - anchorMin_.x));
  } else {
    Set(sizeDelta_.y, size - pr.height * (anchorMax_.y - anchorMin_.y));
  }
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  if (corners_.version != SceneVersion::Now()) {
    Rect r = rect();
    corners_.at[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    corners_.at[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    corners_.at[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners_.at[3] = TransformPoint({r.xMax(), r.yMin(), 0});
    corners_.version = SceneVersion::Now();
  }
  for (int i = 0; i < 4; ++i) out[i] = corners_.at[i];
}

// Takes the extremes over all four corners, since rotation can make any of them the lowest or
// highest.
Rect RectTransform::worldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::set_offsetMin(Vec2 v) {
  // Taken before either Set, as offsetMin() reads both fields. With width 100, pivot 0.5 and
  // anchored x 0, moving the offset from -50 to -30 gives width 80 and anchored x 10, so the right
  // edge stays at 50.
  const Vec2 delta{v.x - offsetMin().x, v.y - offsetMin().y};
  Set(sizeDelta_, Vec2{sizeDelta_.x - delta.x, sizeDelta_.y - delta.y});
  Set(anchoredPosition_,
      Vec2{anchoredPosition_.x + delta.x * (1 - pivot_.x), anchoredPosition_.y + delta.y * (1 - pivot_.y)});
}

}  // namespace engine
