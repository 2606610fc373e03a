#pragma once
// Shortcuts for building UI in scene and template builders.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class GameObject;
class Transform;

// A root canvas object: Canvas, CanvasScaler (constant pixel size until set
// otherwise) and GraphicRaycaster, as an editor makes one.
Canvas* NewCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0);
// A UI object under `parent`, centred on its parent's centre, of `size`.
GameObject* NewUIObject(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition = {});

}  // namespace engine
