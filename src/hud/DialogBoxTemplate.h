#pragma once
// DialogBoxTemplate: the built-in dialogue box. A world object carrying the
// Dialog and a 2D collider across the lower screen (taps reach it through
// the camera), with children: "Frame" (the box frame's animator, with the
// "-open" and "center-" triggers of text scripts and of the "normal" box
// state of JSON scripts), the portraits
// "bf" (right) and "dad" (left), and an overlay canvas holding the typed
// text. Its voices for JSON lines are "voiceA" and "voiceB". The box starts inactive; the Dialog activates it on Load.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DialogBoxTemplate {
 public:
  DialogBoxTemplate() = delete;

  // Above the HUD, below the loading overlay.
  static constexpr int kSortingOrder = 500;

  struct Options {
    // The box's own script (a text resource path); empty: the path its
    // loader passes.
    std::string scriptPath;
    bool autoRun = false;
  };

  static engine::GameObject* Build(const std::string& name, engine::Transform* parent, const Options& options);
};
