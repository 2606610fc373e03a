#pragma once
// GameUI: the in-game HUD. So far: the objects shown when play starts
// (`listStartGame`: the health bar and the song time bar among them), the
// info line, the animation mode around the stage's start animations and
// the start countdown. The HUD work completes it.
//
// StartAnimation shows the skip button and hides the play controls, the
// tap area and the stage video; EndAnimation undoes it and asks the game
// controller to move the tap area to its place over 0.5 s. StartGameCount
// shows the countdown object for the countdown's length.
//
// Screens of a lost or finished game (the panels are scene objects; any
// may be missing):
// - ShowGameOverScreen(animator): without a game-over panel the controller's
//   CheckAndShowRevivalPopup at once; otherwise the stage's own game-over
//   animator's object (when given) and the panel are shown, the revive
//   panel and the start-of-play objects hidden. The panel's next button
//   calls CheckAndShowRevivalPopup.
// - ShowReplayScreen: opens the revive panel, whose buttons call the
//   controller's Revival or gameOver. Without a revive panel nothing could
//   offer a revival, so the loss goes on as declined (gameOver): a lost
//   game never waits on a screen that is not there.
// - ShowWeekClearScreen: the week-clear panel shown, the result panel
//   hidden, and an interstitial asked for without callbacks.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameUI : public engine::Component {
  ENGINE_COMPONENT(GameUI)

 public:
  static constexpr float kTapAreaMoveSeconds = 0.5f;

  std::vector<engine::Ref<engine::GameObject>> listStartGame;
  std::vector<engine::Ref<engine::GameObject>> playControls;
  engine::Ref<engine::GameObject> skipButton;
  engine::Ref<engine::GameObject> countdown;
  engine::Ref<engine::Text> infoText;
  bool isAnimationMode = false;
  engine::Ref<engine::GameObject> gGameOver;
  engine::Ref<engine::GameObject> gReplayScreen;
  engine::Ref<engine::GameObject> gWeekClear;
  engine::Ref<engine::GameObject> gGameResult;

  // The info line: singer, song name and speed rate, and outside bot play
  // score, misses and accuracy ("... | Score: 12 | Misses: 1 | Accuracy:
  // 97.5%", the accuracy in its shortest decimal form).
  virtual void UpdateScoreInfo();
  void StartAnimation();
  void EndAnimation();
  void StartGameCount();
  // The objects of listStartGame shown.
  void ShowStartGame();
  void ShowReplayScreen();
  void ShowGameOverScreen(engine::Animator* customAnimator);
  void ShowWeekClearScreen();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetPlayControlsShown(bool shown);

  std::string scoreLine_;
};
