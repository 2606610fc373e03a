#pragma once
// PanelParts: the small pieces the game's panels are built from: panels
// that take the touches meant for what lies behind them, pictures and
// captions that let touches through, input fields, the marks of a
// selectable cell, and views scrolling a column of rows vertically.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class RecyclingListView;
class ScrollRect;
class Transform;
}  // namespace engine

class PanelParts {
 public:
  PanelParts() = delete;

  // A coloured panel that takes the touches on it, so nothing behind it
  // gets them.
  static engine::GameObject* NewPanel(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                      engine::Vec2 position, engine::Color colour);
  // A plain coloured picture that takes no touches.
  static engine::Image* NewPicture(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                   engine::Vec2 position, engine::Color colour);
  // An empty caption, left-aligned unless told otherwise, that takes no
  // touches.
  static engine::Text* NewCaption(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                  engine::Vec2 position, int fontSize,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
  // The back of a selectable cell `size` big: the cell's own picture in
  // `colour` and its first child, the frame "Select" 4 wider on each side,
  // shown while the cell is selected; what the cell shows is added after it
  // and draws over it. Answers the frame.
  static engine::GameObject* AddSelectFrame(engine::GameObject& cell, engine::Vec2 size, engine::Color colour);
  // The covers over a selectable cell's content: "Lock" over the whole cell
  // while it is locked, and the dot "InUse" at `inUseAt` while it is the one
  // in use. Called after the content, so they draw over it. Like the frame,
  // they take no touches: a tap on them is the cell's.
  struct CellCovers {
    engine::GameObject* lock;
    engine::GameObject* inUse;
  };
  static CellCovers AddCellCovers(engine::GameObject& cell, engine::Vec2 size, engine::Vec2 inUseSize,
                                  engine::Vec2 inUseAt);
  // An input field `size` big on its light box, its text "Text" in dark
  // `fontSize` letters `textWidth` wide, aligned by `alignment`.
  static engine::InputField* NewInputField(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                           engine::Vec2 position, float textWidth, int fontSize,
                                           engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
  // The grey `hint` the field shows while it is empty, laid out as its text.
  static engine::Text* AddPlaceholder(engine::InputField& field, const std::string& hint, int fontSize);
  // Lets `caption` draw smaller, down to `minSize`, when its text would not
  // fit its box at its own size (best fit up to its size); answers it.
  static engine::Text* ShrinkToFit(engine::Text* caption, int minSize);
  // Makes `view` (a picture) a masked vertical scroll view over a new child
  // "Content": a column anchored to the view's top, rows at their own sizes,
  // centred, `spacing` apart, growing with its rows. Answers the scroll rect,
  // whose content is the column.
  static engine::ScrollRect* MakeVerticalList(engine::Image& view, float spacing);
  // Makes `view` a clipped vertical scroll view (clamped at its ends) over a
  // new child "Content", with a recycling list view on it for long lists:
  // rows are cells of the list's template, made only for the rows in view.
  static engine::RecyclingListView* MakeRecyclingList(engine::GameObject& view);
};
