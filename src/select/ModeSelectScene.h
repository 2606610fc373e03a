#pragma once
// ModeSelectScene: the builder of the mode-select scene "ModeSelect2".
//
//   "Main Camera"
//   "GameStatic": GameStatic (MAIN_MENU_SCREEN)
//   "ModeSelectController": ModeSelectController
//   "Canvas" (540 x 960 reference, width and height matched halfway):
//     "Title", "Home"
//     "Difficulty": SelectMode with "Previous", "Next" and one visual per
//         difficulty ("Easy", "Normal", "Hard", "Hell")
//     "Modes": one button per game mode ("StoryMode", "NoteUp", "FreePlay",
//         "Skipstone", "Shotting", "TwoJiver", "Landscape", "Food",
//         "Challenge", "CharacterTestV2", and "Character", the character
//         button)
//     "Achievements": AchievementCenterController
//     "WeekSelect": WeekSelect (inactive until a story sub-screen opens)
//         with "Start" and "TryWeek"
//     "Toasts" (ToastHolder), the common popup
// The week selector lies over the achievement panel's place, below the mode
// buttons, so every mode stays in reach while a story sub-screen is open.
#include <string_view>

class ModeSelectScene {
 public:
  ModeSelectScene() = delete;

  static constexpr std::string_view kName = "ModeSelect2";

  static void Build();
  static void Register();
};
