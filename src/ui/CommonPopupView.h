#pragma once
// CommonPopupView: builds a screen's shared message box (CommonPopup) under
// a canvas, as "CommonPopup" stretched over it: an inactive "Container"
// (a dim backdrop that takes touches) with a "Panel" holding, top to bottom
// and apart, "Title", "Icon" (hidden until a message comes with a
// picture), "Message" and the row "Buttons" ("Button1" to "Button4": those
// shown stand side by side, centred), and "Close" in the top right corner.
// The popup's iconNoWifi is the drawn no-network picture kNoNetworkSprite.
#include <string_view>

namespace engine {
class Transform;
}

class CommonPopupView {
 public:
  CommonPopupView() = delete;

  static constexpr std::string_view kNoNetworkSprite = "ui/no-network";

  static void Build(engine::Transform* canvas);
};
