#pragma once
// SongListPopup: the shared parts of a popup that a mode's song cell opens
// over its song list (the two-player side popup, the landscape layout
// chooser): its full-screen root with a dimming "Container" and a title,
// its play and close buttons, and its place on the list's canvas, just
// below the toasts, so that a toast still shows over it.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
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
  // The popup's "Play" and close ("X") buttons at their places in the
  // container, in the popups' button colour.
  static engine::Button* NewPlayButton(engine::Transform* container, engine::Vec2 at);
  static engine::Button* NewCloseButton(engine::Transform* container, engine::Vec2 at);
  // The whole popup of component `Popup`: its root `name` under `canvas`
  // with the component, and the container with `title`, to which
  // `addControls` adds the popup's controls. The container is then hidden
  // and becomes the popup's `container`, which its Show brings up.
  template <class Popup>
  static Popup* Build(const std::string& name, engine::Transform* canvas, const std::string& title,
                      const std::function<void(Popup& popup, engine::Transform* container)>& addControls) {
    engine::GameObject* root = NewRoot(name, canvas);
    auto* popup = root->AddComponent<Popup>();
    engine::GameObject* container = NewContainer(*root, title);
    addControls(*popup, container->transform());
    container->SetActive(false);
    popup->container = container;
    return popup;
  }
  // The popup that `build` makes on the list scene's canvas, placed below
  // its toasts; nothing when the scene has no "Canvas/Toasts".
  static void AddBelowToasts(const std::function<engine::Transform*(engine::Transform* canvas)>& build);
};
