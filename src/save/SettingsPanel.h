#pragma once
// SettingsPanel: the settings screen's object template, registered by path
// "SettingsPanel" (Register() must run once before it is loaded; the game's
// start-up does it). The screens that offer it (the home screen, the pause
// panel) place a hidden copy with PlaceHidden and show it from their own
// button; its "Close" hides it again, giving back the screen under it as
// it was.
//
// The tree, under a root that fills its parent (its backdrop takes every
// touch over the screen below) and carries the SettingController, laid out
// for the 540 x 960 screen with no row over another:
//   - the "Title" and the "Close" button at the top;
//   - the twelve check boxes (kCheckBoxNames, each with "On" and "Off"
//     children and a "Label"), two to a row; a tap toggles the box itself
//     and calls its handler, so the box shows the new state while the
//     handler stores it;
//   - five stepper rows (kStepperNames), each "<row>/Minus", "<row>/Value"
//     (the screen's label) and "<row>/Plus";
//   - the "NoteDirection" and "ClearCache" buttons;
//   - "DebugPanel", hidden at start, which alone holds the "ClearData"
//     button: wiping every saved value is a developer action, never offered
//     to players.
// Objects are found by these names (Transform::Find).
#include <array>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingsPanel {
 public:
  SettingsPanel() = delete;

  static constexpr std::string_view kPath = "SettingsPanel";
  static constexpr std::string_view kCloseButton = "Close";

  // Check boxes in the order of SettingController's fields.
  static constexpr std::array<std::string_view, 12> kCheckBoxNames = {
      "SFX",       "Music",   "Vibration",  "OpponentNote",   "ShowRating", "ShowCombo",
      "ShowNoteSplash", "ShowFlashLight", "ShowFPS", "ShowSongLength", "ShowHUD", "GunSFX"};
  static constexpr std::array<std::string_view, 5> kStepperNames = {"Delay", "Sensitivity", "FPS", "Quality",
                                                                    "TapArea"};
  static constexpr std::string_view kNoteDirectionButton = "NoteDirection";
  static constexpr std::string_view kClearCacheButton = "ClearCache";
  static constexpr std::string_view kDebugPanel = "DebugPanel";
  static constexpr std::string_view kClearDataButton = "DebugPanel/ClearData";

  // Registers the template (again is harmless).
  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);
  // A copy of the registered template under `parent`, hidden until its
  // screen shows it (its SettingController starts then); none, with a
  // warning, when the template is not registered.
  static engine::GameObject* PlaceHidden(engine::Transform* parent);
};
