#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
  return Rect{};
}

Rect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  // With both anchors at one point the size is the size delta alone, and
  // the parents need not be asked: deep trees of laid-out elements stay
  // linear instead of walking to the root for every rectangle.
  if (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y) {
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
  Vec2 ref{anchorLo.x + (anchorHi.x - anchorLo.x) * pivot_.x, anchorLo.y + (anchorHi.y - anchorLo.y) * pivot_.y};
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::set_localPosition(Vec3 p) {
  Vec3 now = localPosition();
  anchoredPosition_ += Vec2{p.x - now.x, p.y - now.y};
  localPosition_.z = p.z;
}

void RectTransform::CopyValuesFrom(const Transform& other) {
  Transform::CopyValuesFrom(other);
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    anchoredPosition_ = r->anchoredPosition_;
    sizeDelta_ = r->sizeDelta_;
  }
}

void RectTransform::StretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = ParentRect();
  if (axis == 0) {
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  }
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
  out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
  out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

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
  const Vec2 delta{v.x - offsetMin().x, v.y - offsetMin().y};
  sizeDelta_ = {sizeDelta_.x - delta.x, sizeDelta_.y - delta.y};
  anchoredPosition_ = {anchoredPosition_.x + delta.x * (1 - pivot_.x), anchoredPosition_.y + delta.y * (1 - pivot_.y)};
}

}  // namespace engine
