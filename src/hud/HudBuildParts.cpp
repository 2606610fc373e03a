/*
 * Assembles ready-made HUD pieces under the caller's parent and returns a plain pointer for
 * further set-up.
 */
#include "hud/HudBuildParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

engine::Button* HudBuildParts::ActionButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                            engine::Vec2 at, const std::string& caption, const ButtonLook& look,
                                            std::function<void()> action) {
  engine::Button* button = engine::NewButton(name, parent, size, at, look.color, caption, look.captionSize);
  // The listener takes over the action, so whatever it captured must stay valid for as long as the
  // button can be clicked.
  button->onClick.AddListener(std::move(action));
  return button;
}

engine::GameObject* HudBuildParts::Panel(const std::string& name, engine::Transform* parent, engine::Color color) {
  engine::GameObject* panel = engine::NewUIObject(name, parent, kScreen);
  panel->AddComponent<engine::Image>()->color = color;
  panel->SetActive(false);
  return panel;
}
