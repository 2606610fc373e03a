#pragma once
// PanelParts: the small pieces the game's panels are built from: pictures
// and captions that let touches through to what lies behind them, and a
// masked view scrolling a column of rows vertically.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class RecyclingListView;
class ScrollRect;
class Transform;
}  // namespace engine

class PanelParts {
 public:
  PanelParts() = delete;

  // A plain coloured picture that takes no touches.
  static engine::Image* NewPicture(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                   engine::Vec2 position, engine::Color colour);
  // An empty caption, left-aligned unless told otherwise, that takes no
  // touches.
  static engine::Text* NewCaption(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                  engine::Vec2 position, int fontSize,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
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
