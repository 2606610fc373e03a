#pragma once
// SongListPopup: the shared parts of a popup that a mode's song cell opens
// over its song list (the two-player side popup, the landscape layout
// chooser): its full-screen root with a dimming "Container" and a title,
// and its place on the list's canvas, just below the toasts, so that a
// toast still shows over it.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}

class SongListPopup {
 public:
  SongListPopup() = delete;

  static constexpr engine::Color kPanelColour{0.06f, 0.05f, 0.12f, 0.92f};
  static constexpr engine::Color kButtonColour{0.25f, 0.25f, 0.35f, 0.95f};

  // A 540 x 960 root `name` under `canvas` and its "Container" (the panel,
  // with the title at the top); the caller adds its controls to the
  // container and hides it.
  static engine::GameObject* NewRoot(const std::string& name, engine::Transform* canvas);
  static engine::GameObject* NewContainer(engine::GameObject& root, const std::string& title);
  // The popup that `build` makes on the list scene's canvas, placed below
  // its toasts; nothing when the scene has no "Canvas/Toasts".
  static void AddBelowToasts(const std::function<engine::Transform*(engine::Transform* canvas)>& build);
};
