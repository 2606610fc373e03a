/*
 * Gives the result scenes' action buttons one size and look and leaves construction to
 * HudBuildParts::ActionButton. Changing a constant here changes each button made through this
 * function; captions and actions stay with the caller.
 */
#include "hud/ResultScreenParts.h"

#include <utility>

#include "engine/ui/Button.h"
#include "hud/HudBuildParts.h"

namespace {

constexpr HudBuildParts::ButtonLook kButtonLook{{0.25f, 0.25f, 0.35f, 0.95f}, 24};
constexpr engine::Vec2 kButtonSize{220, 64};

}  // namespace

engine::GameObject* ResultScreenParts::ActionButton(const std::string& name, engine::Transform* parent,
                                                    engine::Vec2 at, const std::string& caption,
                                                    std::function<void()> action) {
  return HudBuildParts::ActionButton(name, parent, kButtonSize, at, caption, kButtonLook, std::move(action))
      ->gameObject();
}
