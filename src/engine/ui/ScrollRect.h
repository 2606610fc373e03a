#pragma once
// ScrollRect: a viewport showing part of a larger content rectangle that a
// finger drags.
//
// The content (a child of the viewport; the viewport defaults to the scroll
// rect's own rectangle) moves by its anchored position, on the axes that are
// enabled. A drag keeps the content under the finger: once the finger has
// passed the drag threshold, the content has moved by the finger's whole
// movement since the press. Content bounds and view bounds are compared in the viewport's
// space; content smaller than the view is treated as the view's size,
// placed by the content's pivot. Movement types:
//  - Unrestricted: the content goes wherever it is dragged;
//  - Elastic: it may be dragged past its edges with growing resistance and
//    springs back (over about `elasticity` seconds) when released;
//  - Clamped: it never leaves its bounds.
// With inertia the content keeps moving after a release and slows by
// decelerationRate per second (0.135: to 13.5 % of its speed in a second).
// A new press stops it. Motion runs on unscaled time in LateUpdate, which
// also raises onValueChanged(normalizedPosition) when the content or the
// bounds moved since the last frame.
//
// normalizedPosition: 0..1 on each axis, (0, 0) at the bottom-left of the
// content, (0, 1) at its top-left (a vertical list starts at y = 1).
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  EventAction<Vec2> onValueChanged;

  RectTransform* viewRect() const;
  Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vec2 v) {
    set_horizontalNormalizedPosition(v.x);
    set_verticalNormalizedPosition(v.y);
  }
  float horizontalNormalizedPosition() const;
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // Moves the content so that `child`'s pivot sits at the scroll rect's
  // local origin (its pivot) on the enabled axes, bounds not applied; the
  // content stops. Canvases are brought up to date first.
  void ScrollToChild(RectTransform* child);

  // Content and view bounds in the viewport's space, as of the last update.
  Rect contentBounds() const { return contentBounds_; }
  Rect viewBounds() const { return viewBounds_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void UpdateBounds();
  Rect ContentBoundsInView() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  Rect viewBounds_, contentBounds_;
  Rect prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  Vec2 velocity_;
  Vec2 pointerStartLocalCursor_, contentStartPosition_;
  bool dragging_ = false;
  bool hasPrev_ = false;
};

}  // namespace engine
