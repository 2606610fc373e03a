#pragma once
// PanelLayout: the layout steps of panels whose rows and cells are placed
// by layout groups: the size an element asks its group for, a group that
// sizes its children, and a strip of fixed-size cells side by side.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

class PanelLayout {
 public:
  PanelLayout() = delete;

  // Asks the enclosing layout group for `size` (a layout element's
  // preferred width and height).
  static void Prefer(engine::GameObject& object, engine::Vec2 size);

  // A layout group of kind `Group` (vertical or horizontal) on `object`
  // that sizes its children to what they prefer, `spacing` apart and
  // aligned by `alignment`, stretching none of them.
  template <class Group>
  static Group* Arrange(engine::GameObject& object, float spacing, engine::TextAnchor alignment) {
    auto* group = object.AddComponent<Group>();
    group->spacing = spacing;
    group->childAlignment = alignment;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    return group;
  }

  // A row of cells at their own sizes, `spacing` apart, none widened to
  // fill the row.
  static engine::HorizontalLayoutGroup* MakeCellStrip(engine::GameObject& strip, float spacing);
};
