#pragma once
// RectTransform: a Transform laid out inside its parent's rectangle.
//
// The rectangle is placed by anchors (fractions of the parent rectangle),
// a pivot (fraction of this rectangle), an anchored position (pivot offset
// from the anchor reference point) and a size delta (size beyond the anchor
// span). Units are the parent's: canvas units under a canvas. A RectTransform
// whose parent is not a RectTransform lays out in a zero-size parent rect at
// the parent's origin (so a canvas root sets its own size).
//
// A change of any value (or of the local position, which moves the anchored
// position) is noted in the world's list of changed rectangles, from which
// the UI lays out again what the change reaches; setting a value it already
// holds is no change.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)

 public:
  RectTransform() : Transform(true) {}

  Vec2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vec2 v) { Set(anchorMin_, v); }
  Vec2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vec2 v) { Set(anchorMax_, v); }
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 v) { Set(pivot_, v); }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void set_anchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vec2 v) { Set(sizeDelta_, v); }

  // The lower-left corner's offset from the lower-left anchor. Setting it
  // keeps the upper-right corner in place.
  Vec2 offsetMin() const { return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y}; }
  void set_offsetMin(Vec2 v);

  // Stretches to fill the parent exactly.
  void StretchToParent();
  // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // This rectangle in its own local space (pivot at the origin).
  Rect rect() const;
  // The rectangle's corners in world space: bottom-left, top-left, top-right,
  // bottom-right (kept while the scene has not changed, SceneVersion.h).
  void GetWorldCorners(Vec3 out[4]) const;
  // The axis-aligned world rectangle (ignores rotation beyond the bounding box).
  Rect worldRect() const;

  // The local position follows from the layout; setting it moves the
  // anchored position (z is kept as set).
  Vec3 localPosition() const override;
  void set_localPosition(Vec3 p) override;
  void CopyValuesFrom(const Transform& other) override;

 private:
  friend class World;
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SceneVersion::Changed();
    if (!listed_.on) NoteChanged();
  }
  void NoteChanged();
  Rect ParentRect() const;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  // Set while the world's list of changed rectangles holds this one; a copy
  // starts unlisted.
  struct ListedFlag {
    bool on = false;
    ListedFlag() = default;
    ListedFlag(const ListedFlag&) {}
    ListedFlag& operator=(const ListedFlag&) { return *this; }
  };
  ListedFlag listed_;
  // GetWorldCorners' last answer and the scene version it holds for (a copy
  // starts with none).
  struct Corners {
    Vec3 at[4];
    uint64_t version = 0;
    Corners() = default;
    Corners(const Corners&) {}
    Corners& operator=(const Corners&) { return *this; }
  };
  mutable Corners corners_;
};

}  // namespace engine
