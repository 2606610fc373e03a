/*
 * Adds layout components to existing objects. Prefer states a wished size, which a group made by
 * Arrange follows, while a strip from MakeCellStrip leaves its cells' sizes alone.
 */
#include "ui/PanelLayout.h"

#include "engine/ui/LayoutElement.h"

void PanelLayout::Prefer(engine::GameObject& object, engine::Vec2 size) {
  auto* element = object.AddComponent<engine::LayoutElement>();
  element->preferredWidthValue = size.x;
  element->preferredHeightValue = size.y;
}

engine::HorizontalLayoutGroup* PanelLayout::MakeCellStrip(engine::GameObject& strip, float spacing) {
  auto* row = strip.AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->childForceExpandWidth = false;
  row->childControlWidth = false;
  row->childControlHeight = false;
  return row;
}
