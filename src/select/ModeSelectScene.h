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
//         "Challenge", "CharacterTestV2", "CharacterTest" (the
//         character-test scene "CharacterSelect"), "Character", the
//         character button that shows the customisation view, and "Event",
//         the built-in week event "EventWeek"); each game-mode button but
//         "StoryMode" and "FreePlay" shows by its remote switch
//         (ObjectEnableController)
//     "WeekSelect": the week selection panel of WeekSelectPanel (inactive
//         until a story sub-screen opens); its "Start" and "Lock/Try" are
//         this screen's story start and try-week buttons, and its "Back"
//         (top left) closes the sub-screen
//     "CustomisationView" (inactive): see CustomisationView
//     "AchievementCenter": the achievement center of AchievementCenterPanel
//         (hidden until "Achievements" opens it; rows under "List/Content")
//     "Achievements": the button that opens the achievement center, hidden
//         while a story sub-screen shows (it would lie over the week map)
//     "Toasts" (ToastHolder), the common popup
//     "ModeWarning": the mode lockers' shared warning (ModeLockerView); the
//         lockers sit on "NoteUp", "TwoJiver", "Challenge", "Skipstone",
//         "Shotting" and "CharacterTest", each with its "Lock" picture
// The week panel lies below the difficulty row, over the mode buttons: it
// needs the height for the week's item and the week map. Lock marks sit on
// their buttons' top right corners, clear of the captions.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SelectMode;

class ModeSelectScene {
 public:
  ModeSelectScene() = delete;

  static constexpr std::string_view kName = "ModeSelect2";

  static void Build();
  // The difficulty selector "Difficulty" under `parent` (500 x 80 at
  // `position`): one caption per difficulty and "Previous" / "Next"; the
  // song-option popup shows the same one.
  static SelectMode* BuildDifficulty(engine::Transform* parent, engine::Vec2 position);
  static void Register();
};
