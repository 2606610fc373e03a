#pragma once
// Shortcuts for building UI in scene and template builders.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Button;
class GameObject;
class Text;
class Transform;

// A root canvas object: Canvas, CanvasScaler (constant pixel size until set
// otherwise) and GraphicRaycaster, as an editor makes one.
Canvas* NewCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0);
// A UI object under `parent`, centred on its parent's centre, of `size`.
GameObject* NewUIObject(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition = {});
// A UI object with a centred white label in the default font. Labels are
// drawn, never tapped: a tap on one reaches the control below.
Text* NewLabel(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition, std::string text, int fontSize);
// A UI object with an Image of `color` that takes the touches, a Button, and
// a child "Label" of the same size showing `caption`.
Button* NewButton(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition, Color color,
                  std::string caption, int fontSize);

}  // namespace engine
