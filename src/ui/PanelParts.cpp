/*
 * Builds UI pieces as objects with their components and returns the parts a caller goes on to set
 * up. NewPanel, NewPicture and NewCaption are the base that the cell marks and input fields are
 * made from. No state is kept between calls, but their order matters: children added later draw
 * over earlier ones, so a cell gets its select frame, then its content, then its covers.
 * AddPlaceholder needs a field that already has its text, as NewInputField returns it.
 */
#include "ui/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"

engine::GameObject* PanelParts::NewPanel(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                         engine::Vec2 position, engine::Color colour) {
  engine::GameObject* panel = engine::NewUIObject(name, parent, size, position);
  panel->AddComponent<engine::Image>()->color = colour;
  return panel;
}

engine::Image* PanelParts::NewPicture(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                      engine::Vec2 position, engine::Color colour) {
  auto* image = engine::NewUIObject(name, parent, size, position)->AddComponent<engine::Image>();
  image->color = colour;
  // Pictures serve as marks and covers on top of cells; as raycast targets they would catch the
  // taps meant for the cell below.
  image->raycastTarget = false;
  return image;
}

engine::Text* PanelParts::NewCaption(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                     engine::Vec2 position, int fontSize, engine::TextAnchor alignment) {
  engine::Text* label = engine::NewLabel(name, parent, size, position, "", fontSize);
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

engine::GameObject* PanelParts::AddSelectFrame(engine::GameObject& cell, engine::Vec2 size, engine::Color colour) {
  // The 8 extra units are split over two sides: a 100 x 100 cell gets a 108 x 108 frame, of which
  // a rim of 4 shows around the cell.
  engine::GameObject* frame =
      NewPicture("Select", cell.transform(), size + engine::Vec2{8, 8}, {}, PanelColours::kSelectedMark)->gameObject();
  cell.AddComponent<engine::Image>()->color = colour;
  return frame;
}

PanelParts::CellCovers PanelParts::AddCellCovers(engine::GameObject& cell, engine::Vec2 size, engine::Vec2 inUseSize,
                                                 engine::Vec2 inUseAt) {
  // Made before the dot, so where both are shown the dot draws over the cover and is not dimmed by
  // it.
  engine::GameObject* lock = NewPicture("Lock", cell.transform(), size, {}, PanelColours::kCellLock)->gameObject();
  engine::GameObject* inUse =
      NewPicture("InUse", cell.transform(), inUseSize, {}, PanelColours::kInUseMark)->gameObject();
  inUse->transform()->set_localPosition({inUseAt.x, inUseAt.y, 0});
  return {lock, inUse};
}

engine::InputField* PanelParts::NewInputField(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                              engine::Vec2 position, float textWidth, int fontSize,
                                              engine::TextAnchor alignment) {
  engine::GameObject* box = NewPanel(name, parent, size, position, PanelColours::kField);
  auto* field = box->AddComponent<engine::InputField>();
  // The text is as tall as the box, and a textWidth below the box's width leaves a margin: 360 in
  // a box of 400 leaves 40 in all.
  engine::Text* text = NewCaption("Text", box->transform(), {textWidth, size.y}, {}, fontSize, alignment);
  text->color = PanelColours::kDarkText;
  field->textComponent = text;
  return field;
}

engine::Text* PanelParts::AddPlaceholder(engine::InputField& field, const std::string& hint, int fontSize) {
  // Requires textComponent to be set. Size and alignment are copied once, so a later change to the
  // text does not reach the hint; the font size is the caller's to match.
  const engine::Text& text = *field.textComponent;
  engine::Text* placeholder = engine::NewLabel("Placeholder", field.transform(),
                                               text.gameObject()->rectTransform()->sizeDelta(), {}, hint, fontSize);
  placeholder->alignment = text.alignment;
  placeholder->raycastTarget = false;
  placeholder->color = PanelColours::kHint;
  field.placeholder = placeholder;
  return placeholder;
}

engine::Text* PanelParts::ShrinkToFit(engine::Text* caption, int minSize) {
  caption->resizeTextForBestFit = true;
  caption->resizeTextMinSize = minSize;
  // Takes the caption's size at this moment as the upper limit, so set fontSize first: with 40 and
  // a minSize of 20, best fit picks between 20 and 40.
  caption->resizeTextMaxSize = caption->fontSize;
  return caption;
}

engine::ScrollRect* PanelParts::MakeVerticalList(engine::Image& view, float spacing) {
  // The mask clips to the view's own picture, which is why the view has to be an Image;
  // showMaskGraphic keeps that picture visible behind the rows.
  view.gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
  auto* scroll = view.gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;

  engine::GameObject* content = engine::NewUIObject("Content", view.transform(), {0, 0});
  engine::RectTransform* rect = content->rectTransform();
  // Both anchors lie on the view's top edge, one at each corner, so a width delta of 0 means
  // exactly the view's width. With the pivot on the top edge too, the column grows downward and
  // its first row stays in place as rows are added.
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({1, 1});
  rect->set_pivot({0.5f, 1});
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {0, 0, 10, 10};
  column->spacing = spacing;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  // Only the height follows the rows, as the width comes from the anchors: 3 rows of 50 at spacing
  // 5 need 160 plus the padding. Without the fitter the content would keep its height of 0 and
  // give the scroll rect nothing to scroll.
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = rect;
  return scroll;
}

engine::RecyclingListView* PanelParts::MakeRecyclingList(engine::GameObject& view) {
  // Clips to the rectangle rather than to a picture, so unlike MakeVerticalList this works on a
  // view without an Image.
  view.AddComponent<engine::RectMask2D>();
  auto* scroll = view.AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  scroll->horizontal = false;
  // Gets no layout group or size fitter: those would measure the column by the rows that exist,
  // and here only the rows in view do.
  scroll->content = engine::NewUIObject("Content", view.transform(), {0, 0})->rectTransform();
  auto* list = view.AddComponent<engine::RecyclingListView>();
  // The list works through this scroll rect, whose content is already set by now. The row template
  // is not set here and is left to the caller.
  list->scrollRect = scroll;
  return list;
}
