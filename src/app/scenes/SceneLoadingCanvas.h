#pragma once
// SceneLoadingCanvas: the template of the loading overlay (SceneLoading),
// registered under "SceneLoadingCanvas".
//
//   "SceneLoadingCanvas" (overlay canvas, sorted above every screen and the
//   UI toolkit's own overlays)
//     SceneLoading (animTime 0.2, the default progress steps)
//     "bg"       full-screen dark backdrop that takes touches, inactive
//     "content"  inactive
//       "loadingImage"  the picture, one of three drawn in code
//       "loadingText"   the percentage or the custom text
//
// The three pictures are made in code (a textured tile each: diagonal
// stripes in two tones of a colour), so no binary file ships for them.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SceneLoadingCanvas {
 public:
  SceneLoadingCanvas() = delete;

  static constexpr int kSortingOrder = 2000;
  static constexpr int kPictureCount = 3;

  // Registers the template (again is harmless).
  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);
};
