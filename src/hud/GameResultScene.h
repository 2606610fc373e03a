#pragma once
// GameResultScene: the builder of the result scene "GameResult"
// (SceneController::SCENE_GAME_RESULT), registered in place of the app
// frame's placeholder. Objects, by name (input scripts press them by path):
//   "Main Camera", "GameResultSceneController",
//   "Canvas" with
//     "ResultPanel" (KovraGameResult, inactive until the controller shows
//       it): "Caption", "Result", "Home", "Next", "UnlockAndNext" (its
//       "AdsRemain"), "Replay", "UnlockAndReplay" (its "AdsRemain"),
//       "UnlockByCoinAndNext" (its "CoinNeed"), "Coin" with "CoinText",
//       "Banner";
//     "WeekClear" (the week clear panel of WeekClearPanel, inactive; its
//       "Continue" clears the week);
//     "AchievementNotification" (AchievementNotificationPanel, hidden
//       until an activity completes achievements, in the band between the
//       result's lines and its buttons): "Items";
//     "HealthBoostPopup", "GhostTapBoostPopup", "LuckyStarBoostPopup"
//       (inactive, dimming the screen, drawn over the notifications), each
//       with its opaque "Box" behind its "Title" naming the boost and what
//       it does, "Accept" and "Decline";
//     "Toasts" (the toast holder) and "CommonPopup";
//     "CoinView" (CoinView, top left);
//     "RewardPopup" (RewardPopupView, closed) beside the "RewardSystem"
//       object that the achievement rewards are granted by.
namespace engine {
class GameObject;
class Transform;
}
class GameResultSceneController;
class KovraGameResult;

class GameResultScene {
 public:
  GameResultScene() = delete;

  static constexpr const char* kResultPanelName = "ResultPanel";
  // Put a mode's result controller on "GameResultSceneController" and its
  // result panel on "Canvas/ResultPanel".
  using AddController = GameResultSceneController* (*)(engine::GameObject& object);
  using AddPanel = KovraGameResult* (*)(engine::GameObject& panel);

  static void Register();
  static void Build();
  // The same scene with the controller and panel the makers put in place of
  // the base ones; answers the controller.
  static GameResultSceneController* BuildWith(AddController addController, AddPanel addPanel);
  // The panel's children and bindings on `panel`'s object, for any panel
  // kind: the buttons call the panel's virtual handlers.
  static void BuildResultPanelContent(KovraGameResult* panel);
  // The three boost auto-use popups under `canvas`, wired to `controller`.
  static void BuildBoostPopups(GameResultSceneController& controller, engine::Transform* canvas);
};
