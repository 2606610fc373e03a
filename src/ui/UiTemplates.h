#pragma once
// UiTemplates: the UI toolkit's object templates, registered by path.
// Register() must run once at start-up (the game does it; tests that build
// toasts or the loading overlay call it too); again is harmless.
//
//   "Toast": a rectangle hanging from its top edge with a translucent
//     background image and a Toast (startPosition -400), and a child
//     "Label" (DejaVu Sans, kToastFontSize) at its top whose rectangle
//     follows its text (ContentSizeFitter): as wide as the text up to
//     kToastTextWidth, then wrapped onto at most kToastMaxLines lines, the
//     last one cut with an ellipsis when more would be needed (the text-fit
//     check warns then). The toast fits 10 units around the label, so on
//     the 540-unit wide screen it keeps clear of both edges whatever the
//     message. Neither takes touches: a toast never blocks the screen below
//     it.
//   "AlphaLoadingCanvas": an overlay canvas sorted above the screens
//     (kLoadingSortingOrder) with a full-screen black "bg" at alpha 0, the
//     "loadingText" label and AlphaLoading (maxTimeDestroy 999999). The
//     backdrop takes touches, so nothing under a covered wait can be tapped.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UiTemplates {
 public:
  UiTemplates() = delete;

  static constexpr int kLoadingSortingOrder = 1000;
  static constexpr int kToastFontSize = 28;
  static constexpr float kToastTextWidth = 480;
  static constexpr int kToastMaxLines = 3;

  static void Register();
  static engine::GameObject* BuildToast(engine::Transform* parent);
  static engine::GameObject* BuildAlphaLoadingCanvas(engine::Transform* parent);
};
