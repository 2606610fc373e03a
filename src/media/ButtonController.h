#pragma once
// ButtonController: click feedback for a button: the effect "clickText" at
// the stored effect level, and one medium haptic pulse while the player's
// vibration setting is on (SettingController::isVibration). The button is
// found on its own object before the first frame.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ButtonController : public engine::Component {
  ENGINE_COMPONENT(ButtonController)

 public:
  static constexpr std::string_view kClickSound = "clickText";

  void Start() override;
  void OnClickButton();

 private:
  engine::Ref<engine::Button> button_;
};
