#pragma once
// Transform: position, rotation (degrees about each axis, turned z, x, y)
// and scale of an object relative to its parent, and the hierarchy. World
// values compose through the parents: scale, rotation, then translation; a
// 2D view (drawing, hit tests) shows the x-y part, as an orthographic camera.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneVersion.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;
  // A copy takes the local values only: its place in a hierarchy is the one
  // its own object is given.
  Transform(const Transform& other);

  // Virtual because a RectTransform derives its local position from its layout.
  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(Vec3 p) { SetCounted(localPosition_, p); }
  Vec3 localEulerAngles() const { return localEuler_; }
  void set_localEulerAngles(Vec3 e) { SetCounted(localEuler_, e); }
  Vec3 localScale() const { return localScale_; }
  void set_localScale(Vec3 s) { SetCounted(localScale_, s); }

  // Inline: many objects read their world position every frame, often for
  // one coordinate, which a caller then loads alone without a call.
  Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }
  void set_position(Vec3 p);
  Vec3 eulerAngles() const;
  void set_eulerAngles(Vec3 e);
  Vec3 lossyScale() const;

  // Maps a point from this transform's local space to world space and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Moves this object under a new parent (nullptr: a root of its scene).
  // With worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  // Room for `count` children, so that moving that many in allocates nothing.
  void ReserveChildren(int count);
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a path of names: "a/b/c".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root() const;

  // Takes another transform's local values (Instantiate uses it for copies).
  virtual void CopyValuesFrom(const Transform& other);

  // A RectTransform, known without a cast.
  bool isRect() const { return isRect_; }

 protected:
  explicit Transform(bool isRect) : isRect_(isRect) {}
  // Sets a value and counts the change (SceneVersion.h); the value it
  // already holds is no change, so what is set every frame to stand still
  // keeps what is worked out from it.
  static void SetCounted(Vec3& field, Vec3 value) {
    if (field == value) return;
    field = value;
    SceneVersion::Changed();
  }

  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};

 private:
  friend class GameObject;
  // The parent object's transform, kept beside the local values: every world
  // read walks up through it, and most objects read their world position
  // each frame, so the walk should not go through the GameObject first. It
  // changes only where the object's parent does (GameObject::New and
  // SetParent), and a parent outlives its children, so it never dangles.
  Transform* parent_ = nullptr;
  bool isRect_ = false;
};

}  // namespace engine
