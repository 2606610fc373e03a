#pragma once
// GameUIBuilder: the HUD object tree of the game scene, built by the scene's
// builder. The canvas "GameUI" follows the main camera (a camera canvas), so
// a HUD element's world position is a stage position: the game-over
// screen's character sprite starts where the stage's hero stands and glides
// to the world origin, the middle of the view. Its children, by name (the
// input scripts address them by path):
//   "StartCountDown" with its four images (entry i reads "GO", "1", "2",
//   "3"), "InfoText" (the score line), "SkipButton" (the core's animation
//   skip), "SkipTutorialButton" (leaves the first story song for the next),
//   "PauseButton" (opens "PausePanel"), "HealthBar", "MusicTimeBar",
//   "GameResult" (its "Next" is the result's next), "WeekClear" (the week
//   clear panel of WeekClearPanel; its "Continue" clears the week), "GameOver" with "CharSprite", "Next", "Replay" and
//   "Home", "PausePanel" (a PauseGameUI) with "Resume", "Replay",
//   "Exit" and "Settings" (which shows "SettingsPanel", the settings screen,
//   over it), "PreGameOver" (the scene's PreGameOverController, with its
//   hidden "DamageText"), and the revive panels "ReplayScreen"
//   ("FreeRevival", "Revival", "Skip") and "ReplayAutoScreen" ("CountDown",
//   "Revival", "Skip"), and the version and frame-rate counter where the
//   program adds one (addFpsCounter).
// Over the HUD, the letter game's camera canvas "TextGame" (TextGameCanvas),
// hidden until a stage action plays it; BuildTextGame makes it.
// Over the HUD, and over the tutorial's dialogue box and hints, the overlay
// canvas "Messages" holds what the game tells the player in play: "Toasts"
// (the scene's toast holder) and "CommonPopup" (CommonPopupView).
// Panels and play objects start hidden; the HUD shows them as the song goes.
#include <functional>

class GameController;
class GameUI;
class HealthBar;

namespace engine {
class Camera;
class GameObject;
class Transform;
}

class GameUIBuilder {
 public:
  GameUIBuilder() = delete;

  // Adds the version and frame-rate counter under the HUD's canvas: the
  // composition root fills it with the developer tools' counter. Unset, the
  // HUD has none. Reset with every world.
  static inline std::function<void(engine::Transform* canvas)> addFpsCounter;

  static constexpr const char* kCanvasName = "GameUI";
  // The HUD's place among the sorting orders: above every order a note or
  // a lane square takes (notes 10 and 11, 99 and 100 while held, 200 for
  // the tutorial's note, each raised by 100 in the pre-game-over replay;
  // lane squares at most 106), so nothing of the play field covers it.
  // The HUD's world sprites (the rating popups) draw on kSortingLayer,
  // above the play field's layer, for the same reason.
  static constexpr int kSortingOrder = 400;
  static constexpr const char* kSortingLayer = "HUD";
  static constexpr const char* kMessagesCanvasName = "Messages";
  // Above the dialogue box (500) and the hints, below the loading overlays.
  static constexpr int kMessagesSortingOrder = 900;

  // Puts a mode's own health bar on the bar's object.
  using AddHealthBar = HealthBar* (*)(engine::GameObject& object);
  // Puts a mode's own HUD on the canvas object "GameUI".
  using AddGameUI = GameUI* (*)(engine::GameObject& canvas);

  // Builds the tree and hands the controller its HUD and health bar (the
  // ones `addGameUI` and `addHealthBar` make, a plain GameUI and HealthBar
  // without them).
  static GameUI* Build(GameController& game, engine::Camera* camera, AddHealthBar addHealthBar = nullptr,
                       AddGameUI addGameUI = nullptr);
  // The letter game's canvas. The scene builds it before its game
  // controller: objects update in the order they were made, so its letters
  // see a finger before the controller's touch handling of the same frame
  // does, and the tap that enters a letter never also presses the lane
  // behind it.
  static void BuildTextGame(engine::Camera* camera);

 private:
  static void BuildMessages();
};
