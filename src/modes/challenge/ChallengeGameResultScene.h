#pragma once
// ChallengeGameResultScene: the builder of the challenge result scene
// "ChallengeGameResult" (SceneController::SCENE_CHALLENGE_GAME_RESULT),
// registered in place of the app frame's placeholder. Objects, by name
// (input scripts press them by path):
//   "Main Camera", "ChallengeGameResultController",
//   "Canvas" with
//     "ResultPanel" (ChallengeGameResult on the result panel's template,
//       inactive until shown): "Title" (the verdict), "Caption", "Result"
//       (the conditions), "Home", "Next" (also opens the road map in
//       place), "UnlockAndNext", "Replay", "Coin" with "CoinText", ...;
//     "BrokenPanel" (ChallengeBrokenGameResult, inactive until shown):
//       "Title", "Content", "UnlockWithAds", "Replay", "Home";
//     "ChallengeController" (the road-map screen, inactive until a panel
//       shows it): "RoadMap" with "Background", "Back", and the road map's
//       "Map", "Templates" and "ChallengeDetail";
//     "HealthBoostPopup", "GhostTapBoostPopup", "LuckyStarBoostPopup"
//       (inactive), each with "Accept" and "Decline";
//     "Toasts" (the toast holder) and "CommonPopup".
class ChallengeGameResultScene {
 public:
  ChallengeGameResultScene() = delete;

  static constexpr const char* kResultPanelName = "ResultPanel";
  static constexpr const char* kBrokenPanelName = "BrokenPanel";
  static void Register();
  static void Build();
};
