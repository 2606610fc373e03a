#pragma once
// LinePathUI: a path on the interface drawn as a chain of axis-aligned bars,
// one image per pair of consecutive points. The week map draws its links
// with it.
//
// - lineTemplate: the image copied for every segment (its sprite, colour,
//   pivot and anchors are the set-up's; the pivot must be the rectangle's
//   centre, since a segment is placed by its pivot). A template kept
//   inactive gives active copies.
// - container: the parent of every segment; points are positions in its
//   local space.
// - A segment from a to b is max(|dx|, lineThickness) wide and
//   max(|dy|, lineThickness) high, at the midpoint of a and b: a horizontal
//   or vertical run is exactly as long as its points are apart and 5 thick;
//   points that differ on both axes fill the whole box between them.
//
// Points and segments only accumulate: every DrawLines draws every
// consecutive pair again (a second call stacks a second copy), nothing is
// removed, and the segments live as long as their container. SetColor
// colours the segments made so far only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class LinePathUI : public engine::Component {
  ENGINE_COMPONENT(LinePathUI)

 public:
  engine::Ref<engine::Image> lineTemplate;
  engine::Ref<engine::Transform> container;
  std::vector<engine::Vec3> pathPoints;
  std::vector<engine::Ref<engine::Image>> segmentImages;
  float lineThickness = 5;

  void AddPoint(engine::Vec3 point) { pathPoints.push_back(point); }
  void DrawLines();
  void SetColor(engine::Color color);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void DrawSegment(engine::Vec3 start, engine::Vec3 end);
};
