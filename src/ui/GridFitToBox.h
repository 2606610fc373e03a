#pragma once
// GridFitToBox: keeps a grid of fixed-size cells inside its own box. Beside
// a GridLayoutGroup with a fixed column count, it scales its object evenly,
// never above 1, so that the rows its active children fill (and the full
// width of its columns) stay within the object's own rectangle: the cells
// show at their size while they fit and smaller once more of them come.
// The scale is about the object's pivot: with the pivot at the top centre
// (and the grid aligned there) the rows stay under the box's top edge.
// Checked every frame after the updates, so a change of children shows at
// the frame's drawing.
#include "engine/core/Component.h"

class GridFitToBox : public engine::Component {
  ENGINE_COMPONENT(GridFitToBox)

 public:
  void LateUpdate() override;

  // The scale that fits `count` cells of the grid on this object into its
  // box (1 when they fit, or when there is no grid).
  float FittingScale(int count) const;
};
