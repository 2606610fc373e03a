#pragma once
// TwoJiverGameResultScene: the builder of the two-player result scene
// "TwoJiverGameResult" (SceneController::SCENE_TWO_JIVER_GAME_RESULT),
// registered in place of the app frame's placeholder. Objects, by name
// (input scripts press them by path):
//   "Main Camera", "TwoJiverGameResultController",
//   "Canvas" with
//     "TwoJiverResultPanel" (TwoJiverGameResult, inactive until shown):
//       "Title", "Result" (inactive),
//       "FirstPlayer" and "SecondPlayer" (inactive), each with "Icon",
//         "Tag" and "Information",
//       "Buttons" (inactive) with "Replay", "UnlockAndReplay" and "Home";
//     "Toasts" (the toast holder) and "CommonPopup".
class TwoJiverGameResultScene {
 public:
  TwoJiverGameResultScene() = delete;

  static constexpr const char* kPanelName = "TwoJiverResultPanel";
  static void Register();
  static void Build();
};
