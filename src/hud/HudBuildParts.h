#pragma once
// HudBuildParts: the pieces the HUD's object-tree builders (the game scene's
// HUD and the result scene) both make: a captioned button that runs an
// action, and a full-screen panel that starts hidden. Each builder keeps its
// own look (colours, caption size).
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class HudBuildParts {
 public:
  // The reference screen both scenes are laid out on.
  static constexpr engine::Vec2 kScreen{540, 960};

  struct ButtonLook {
    engine::Color color;
    int captionSize = 22;
  };

  static engine::Button* ActionButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                      engine::Vec2 at, const std::string& caption, const ButtonLook& look,
                                      std::function<void()> action);
  // A screen-sized panel in `color`, inactive until something shows it.
  static engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Color color);
};
