/*
 * Counts the active children each LateUpdate and hands the number to FittingScale, which only
 * reads the grid and the box; LateUpdate alone writes the scale, and only when it differs.
 */
#include "ui/GridFitToBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"

float GridFitToBox::FittingScale(int count) const {
  const auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  const engine::RectTransform* box = gameObject()->rectTransform();
  if (!grid || !box || count <= 0) return 1;
  const int columns = std::max(1, grid->constraintCount);
  // Rounds up so that a partly filled last row counts whole: 7 cells in 3 columns give (7 + 2) / 3
  // = 3 rows.
  const int rows = (count + columns - 1) / columns;
  // Gaps lie only between cells: 3 columns of 100 with spacing 10 span 320, not 330.
  const float width = columns * grid->cellSize.x + (columns - 1) * grid->spacing.x;
  const float height = rows * grid->cellSize.y + (rows - 1) * grid->spacing.y;
  float scale = 1;
  if (width > box->rect().width && width > 0) scale = std::min(scale, box->rect().width / width);
  if (height > box->rect().height && height > 0) scale = std::min(scale, box->rect().height / height);
  return scale;
}

void GridFitToBox::LateUpdate() {
  engine::Transform* self = transform();
  int count = 0;
  for (int i = 0; i < self->childCount(); ++i)
    if (self->GetChild(i)->gameObject()->activeSelf()) ++count;
  const float scale = FittingScale(count);
  if (self->localScale().x != scale) self->set_localScale({scale, scale, 1});
}
