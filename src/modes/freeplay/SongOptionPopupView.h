#pragma once
// SongOptionPopupView: builds the song-option popup of the song lists under
// a canvas root and returns it.
//
//   "SongOptionPopup": SongOptionPopup (made after the selector below),
//                      stretched over the screen
//     "SongOption"     its body (`container`), a dimmed full screen with a
//                      panel; built active and hidden by the popup's Start
//       "Character1", "Character2"  buttons, each with "Disable" (the
//                      unselected look) under "Enable" (the selected look)
//       "NoteDown", "NoteUp"        buttons, each with its "Selected" mark
//       "BotPlay"      button with its "Mark"
//       "Difficulty"   the selector of ModeSelectScene::BuildDifficulty
//       "StartTime", "EndTime"      whole-number input fields (digits only,
//                      at most kTimeDigits) -> OnStartEndTimeValueChanged
//       "Guide"        guideText
//       "Play", "PlayByAds"         at one place, one of them shown
//       "OpenStoryMode", "Reset", "Close"
// Every control is named after its operation and bound to it by name
// ("SongOptionPopup." + operation).
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SongOptionPopup;

class SongOptionPopupView {
 public:
  SongOptionPopupView() = delete;

  static constexpr int kTimeDigits = 10;
  static constexpr engine::Vec2 kPlayPosition{0, -250};
  static constexpr engine::Vec2 kDifficultyPosition{0, -55};

  static SongOptionPopup* Build(engine::Transform* root);
};
