/*
 * Moves a content rectangle inside a view by dragging, inertia and an elastic pull-back, and
 * reports changes to listeners. Measurements are in the view's local space: UpdateBounds refreshes
 * the stored view and content rectangles, and CalculateOffset reads them, so the refresh has to
 * come first. While a drag lasts, OnDrag places the content and LateUpdate derives a velocity from
 * its movement; after the drag, LateUpdate uses up that velocity and pulls the content back to its
 * bounds.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance for content pulled past an edge: the result grows with the pull but stays below
// viewSize. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of
// the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring towards `target` (the elastic pull-back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A polynomial approximation of exp(-x).
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the output has reached or crossed the target from the side it started on. Snapping
  // to the target also makes the velocity zero, so the spring does not swing past.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Rect ScrollRect::ContentBoundsInView() const {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view || !c) return {};
  Vec3 w[4];
  c->GetWorldCorners(w);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The first corner seeds the minimum and maximum; taking all four gives an upright box even if
  // the content is rotated relative to the view.
  for (int i = 0; i < 4; ++i) {
    Vec3 p = view->InverseTransformPoint(w[i]);
    x0 = i ? std::min(x0, p.x) : p.x;
    y0 = i ? std::min(y0, p.y) : p.y;
    x1 = i ? std::max(x1, p.x) : p.x;
    y1 = i ? std::max(y1, p.y) : p.y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  viewBounds_ = view ? view->rect() : Rect{};
  contentBounds_ = ContentBoundsInView();
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 size = contentBounds_.size();
  Vec2 center = contentBounds_.center();
  Vec2 pivot = c->pivot();
  Vec2 excess = viewBounds_.size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (At(excess, axis) > 0) {
      // Content smaller than the view is treated as filling it, growing away from its pivot. With
      // a view 100 high, content 40 high and pivot y 1, the centre drops by 60 * 0.5 = 30 and the
      // top edge stays where it was, so short content rests against its pivot's side.
      At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds_.size(), axis);
    }
  }
  contentBounds_ = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction that closes the gap left at a view edge if the content moved by `delta`.
// With a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap at the start and
// gives -20. A disabled axis gives 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min{contentBounds_.xMin(), contentBounds_.yMin()};
  Vec2 max{contentBounds_.xMax(), contentBounds_.yMax()};
  const bool enabled[2] = {horizontal, vertical};
  Vec2 viewMin{viewBounds_.xMin(), viewBounds_.yMin()}, viewMax{viewBounds_.xMax(), viewBounds_.yMax()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    At(min, axis) += At(delta, axis);
    At(max, axis) += At(delta, axis);
    if (At(min, axis) > At(viewMin, axis)) {
      At(offset, axis) = At(viewMin, axis) - At(min, axis);
    } else if (At(max, axis) < At(viewMax, axis)) {
      At(offset, axis) = At(viewMax, axis) - At(max, axis);
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->set_anchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::UpdatePrevData() {
  RectTransform* c = content.get();
  prevPosition_ = c ? c->anchoredPosition() : Vec2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
  // The getter is const but has to refresh the stored bounds, or it would answer for an earlier
  // layout.
  auto* self = const_cast<ScrollRect*>(this);
  self->UpdateBounds();
  float hidden = contentBounds_.width - viewBounds_.width;
  if (hidden <= 0 || Approximately(contentBounds_.width, viewBounds_.width))
    return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
  // 0 is the left end and 1 the right: content 300 wide starting 50 left of a view 100 wide gives
  // 50 / 200 = 0.25.
  return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  auto* self = const_cast<ScrollRect*>(this);
  self->UpdateBounds();
  float hidden = contentBounds_.height - viewBounds_.height;
  if (hidden <= 0 || Approximately(contentBounds_.height, viewBounds_.height))
    return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
  // Measured from the bottom, so 1 is the top of the content.
  return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
  float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
  // Inverse of the getters: with 200 hidden and a value of 0.25, the content's lower edge goes 50
  // before the view's. The value is not clamped here.
  float targetMin = viewMin - value * hidden;
  Vec2 ap = c->anchoredPosition();
  float next = At(ap, axis) + targetMin - contentMin;
  if (std::fabs(At(ap, axis) - next) > 0.01f) {
    At(ap, axis) = next;
    c->set_anchoredPosition(ap);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

// Brings the child's position onto this object's own position along the enabled axes. The result
// is not limited to the bounds here; LateUpdate corrects an overshoot according to movementType.
void ScrollRect::ScrollToChild(RectTransform* child) {
  RectTransform* c = content.get();
  Transform* self = transform();
  if (!c || !child || !self) return;
  Canvas::ForceUpdateCanvases();
  // The child's offset from the origin, in the content's parent's units.
  Transform* parent = c->parent();
  Vec3 originInParent = parent ? parent->InverseTransformPoint(self->position()) : self->position();
  Vec3 childInParent = parent ? parent->InverseTransformPoint(child->position()) : child->position();
  Vec2 ap = c->anchoredPosition();
  if (horizontal) ap.x += originInParent.x - childInParent.x;
  if (vertical) ap.y += originInParent.y - childInParent.y;
  c->set_anchoredPosition(ap);
  velocity_ = {};
  UpdateBounds();
}

// Makes the next LateUpdate record a new baseline without notifying listeners.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// A press stops content that is still gliding, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // Measured from the press rather than the current pointer, so movement made before the drag
  // began still counts.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition,
                                                           &pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* c = content.get();
  if (!dragging_ || !isActiveAndEnabled() || !c) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, &local)) return;
  UpdateBounds();
  // Worked out from the start of the drag rather than added up per event, so errors don't
  // accumulate and the content follows the pointer back after an overshoot.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content back at the edge; this lets it out again by the
    // damped amount. In a view 100 wide, a pull 100 too far has offset -100 and ends about 35.5
    // past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = world() ? world()->time().unscaledDeltaTime : 0;
  Vec2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        // Outside the bounds the spring takes over from inertia on that axis. It starts from the
        // current velocity, so a fling runs on into the pull-back without a jolt.
        if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
          float speed = At(velocity_, axis);
          float now = At(c->anchoredPosition(), axis);
          At(position, axis) = SmoothDamp(now, now + At(offset, axis), speed, elasticity, dt);
          if (std::fabs(speed) < 1) speed = 0;
          At(velocity_, axis) = speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of frame rate: a rate of 0.25
          // leaves a quarter of the speed after one second, however many frames that took.
          At(velocity_, axis) *= std::pow(decelerationRate, dt);
          if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
          At(position, axis) += At(velocity_, axis) * dt;
        } else {
          At(velocity_, axis) = 0;
        }
      }
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends over frames to smooth uneven pointer movement: a dt of 0.02 takes 20% of the new
      // velocity, and 0.1 or more takes all of it.
      velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->anchoredPosition() != prevPosition_) {
    bool first = !hasPrev_;
    // Recorded before listeners run, so a move made by a listener is noticed as a new change on
    // the next LateUpdate.
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
