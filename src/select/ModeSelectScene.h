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
//         "Challenge", "CharacterTestV2", "Character", the character
//         button, and "Event", the built-in week event "EventWeek")
//     "WeekSelect": the week selection panel of WeekSelectPanel (inactive
//         until a story sub-screen opens); its "Start" and "Lock/Try" are
//         this screen's story start and try-week buttons
//     "AchievementCenter": the achievement center of AchievementCenterPanel
//         (hidden until "Achievements" opens it; rows under "List/Content")
//     "Achievements": the button that opens the achievement center
//     "Toasts" (ToastHolder), the common popup
// The week panel lies below the difficulty row, over the mode buttons: it
// needs the height for the week's item and the week map.
#include <string_view>

class ModeSelectScene {
 public:
  ModeSelectScene() = delete;

  static constexpr std::string_view kName = "ModeSelect2";

  static void Build();
  static void Register();
};
