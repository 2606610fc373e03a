/*
 * Measures and places children in a grid of equal cells. The horizontal steps report a width and
 * give the children their size; the vertical steps then read the grid's own resulting width to
 * count rows and set the positions on both axes. The order matters, because a flexible grid cannot
 * know its rows before its width is settled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

namespace engine {

bool GridLayoutGroup::LayoutInputsChanged() {
  // Both checks run before the `||`, so a change found by the base does not skip the comparison
  // with `seen_`.
  const bool base = LayoutGroup::LayoutInputsChanged();
  const bool own =
      TakeIfChanged(seen_, Settings{cellSize, spacing, startCorner, startAxis, constraint, constraintCount});
  return base || own;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(children_.size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The small subtraction keeps a
    // quotient a hair above a whole number from adding an empty column.
    minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  // Each column brings one spacing, and the last one is taken off again: 3 columns of 100 with
  // spacing 10 make 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(children_.size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = std::max(1, constraintCount);
  } else {
    RectTransform* self = rectTransform();
    float width = self ? self->rect().width : 0;
    // One spacing is added because n cells have only n - 1 gaps: a width of 320 without padding
    // gives 330 / 110 = 3 cells. The 0.001 keeps an exact fit from being rounded down to 2.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
  }
  float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = LiveChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes are set on the width pass so that the children's own layouts see them.
    for (RectTransform* c : children) {
      // With both anchors on one point, sizeDelta is the child's full size and does not depend on
      // the parent's.
      c->set_anchorMin({0, 1});
      c->set_anchorMax({0, 1});
      c->set_sizeDelta(cellSize);
    }
    return;
  }
  RectTransform* self = rectTransform();
  // An empty grid must stop here, as the clamps below need an upper bound of at least 1.
  if (!self || count == 0) return;
  float width = self->rect().width, height = self->rect().height;
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
  }
  // Relies on the order of Corner: odd values are the right corners, and values from 2 up are the
  // lower ones.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts the columns in use, not those that would fit, so that alignment works on the real
    // block: 3 children where 5 fit give 3.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // With 3 cells per main axis, child 5 lands in column 2, row 1 when filling by rows, and in
  // column 1, row 2 when filling by columns.
  for (int i = 0; i < count; ++i) {
    int posX, posY;
    if (startAxis == Axis::Horizontal) {
      posX = i % cellsPerMainAxis;
      posY = i / cellsPerMainAxis;
    } else {
      posX = i / cellsPerMainAxis;
      posY = i % cellsPerMainAxis;
    }
    // Mirrors the index for a right-hand start: of 3 columns, 0 becomes 2 and 2 becomes 0.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
  }
}

}  // namespace engine
