#pragma once
// Trigger colliders: 2D boxes and circles, and 3D boxes used on the 2D plane.
//
// A collider takes part while it is enabled on an object active in the
// hierarchy: it registers with its world's Physics service when enabled and
// leaves it when disabled (which also happens when its object is
// deactivated or destroyed). Shapes follow the object's transform every
// fixed step: position, rotation about z and scale (a circle's radius scales
// by the larger of |scale x| and |scale y|).
//
// Only trigger events exist: a pair raises them when at least one of the two
// is a trigger (isTrigger). There is no collision response and no
// rigidbody is needed; 2D colliders pair only with 2D colliders and 3D boxes
// only with 3D boxes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/Bounds.h"
#include "engine/fx/Shapes2D.h"

namespace engine {

class Collider : public Component {
 public:
  std::string_view TypeName() const override { return "Collider"; }
  bool isTrigger = false;

  // World-space bounding box of the shape.
  virtual Bounds bounds() const = 0;
  virtual bool is2D() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class Collider2D : public Collider {
 public:
  std::string_view TypeName() const override { return "Collider2D"; }
  // Shape centre in the object's local space.
  Vec2 offset;

  bool is2D() const final { return true; }
  // True when the world point lies in the shape (its edge included).
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
  // True when the two shapes share an area now.
  bool Overlaps(const Collider2D& other) const;
  // World z of the shape (its transform's), for picking the nearest of several hits.
  float depth() const;

  void OnEnable() override;

 protected:
  enum class Shape { Box, Circle };
  virtual Shape shape() const = 0;
  shapes::Box WorldBox(Vec2 size) const;
  shapes::Circle WorldCircle(float radius) const;
  virtual shapes::Box box() const { return {}; }
  virtual shapes::Circle circle() const { return {}; }
};

class BoxCollider2D final : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  Vec2 size{1, 1};

  Bounds bounds() const override;
  bool OverlapPoint(Vec2 worldPoint) const override;

 protected:
  Shape shape() const override { return Shape::Box; }
  shapes::Box box() const override { return WorldBox(size); }
};

class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D)

 public:
  float radius = 0.5f;

  Bounds bounds() const override;
  bool OverlapPoint(Vec2 worldPoint) const override;

 protected:
  Shape shape() const override { return Shape::Circle; }
  shapes::Circle circle() const override { return WorldCircle(radius); }
};

// A 3D box: its x/y footprint turns and scales with the transform like a 2D
// box, and its depth spans center.z +- size.z / 2 (times |scale z|). Two
// boxes overlap when their footprints share an area and their depth spans
// meet (flat boxes at the same z meet). The queries below take the
// footprint as a rectangle (a footprint that a rotated child of a parent
// scaled unevenly shears is taken by its two edges from one corner).
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  Vec3 size{1, 1, 1};
  Vec3 center;

  bool is2D() const override { return false; }
  Bounds bounds() const override;
  bool Overlaps(const BoxCollider& other) const;
  // Distance from a world point to the box (0 inside it; infinite for a
  // point with a NaN coordinate).
  float DistanceTo(Vec3 point) const;
  // Where a ray entering the box from outside meets it, at most
  // `maxDistance` along it: true with that distance. A ray that starts
  // inside the box does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

 private:
  // The box in its own frame: centre, unit axes of the footprint, half sizes.
  struct Frame {
    Vec3 centre;
    Vec2 axisX{1, 0}, axisY{0, 1};
    Vec3 half;
    Vec3 ToLocal(Vec3 world) const;
    Vec3 DirectionToLocal(Vec3 direction) const;
  };
  Frame WorldFrame() const;
  shapes::Box Footprint() const;
  void DepthSpan(float& lo, float& hi) const;
};

// Marks an object as a physics body. The physics step moves nothing and
// needs no body for triggers; the settings are kept for code that reads them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
  ENGINE_COMPONENT(Rigidbody2D)

 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float gravityScale = 1;
  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
};

}  // namespace engine
