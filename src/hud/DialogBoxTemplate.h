#pragma once
// DialogBoxTemplate: the built-in dialogue box. A world object carrying the
// Dialog and a 2D collider that a ColliderOverRect keeps over the drawn box
// (taps reach it through the camera), with an overlay canvas holding "Box",
// over the upper screen, clear of the lanes' tap area:
//   "Frame"  the frame picture ("ui/dialog-frame", a nine-slice) and its
//            animator, with the "-open" and "center-" triggers of text
//            scripts and of the "normal" box state of JSON scripts
//   "dad"    the opponent's portrait (left end), "bf" the player's (right
//            end): each shows its side's character's face (DialogPortrait)
//   "Text"   the typed line, between the portraits
// The pictures leave taps to the collider. Its voices for JSON lines are
// "voiceA" and "voiceB". The box starts inactive; the Dialog activates it
// on Load.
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
