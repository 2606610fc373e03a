#pragma once
// CommonPopupView: builds a screen's shared message box (CommonPopup) under
// a canvas, as "CommonPopup" stretched over it: an inactive "Container"
// (a dim backdrop that takes touches) with a "Panel" holding "Title",
// "Message", "Icon" (hidden until a message comes with a picture),
// "Button1" to "Button4" and "Close".
namespace engine {
class Transform;
}

class CommonPopupView {
 public:
  CommonPopupView() = delete;

  static void Build(engine::Transform* canvas);
};
