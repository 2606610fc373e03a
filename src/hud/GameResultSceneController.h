#pragma once
// GameResultSceneController: the controller of the result scene
// (SCENE_GAME_RESULT) and the base of the modes' result controllers. It
// shows the result panel, reports the finished game to the activity hub
// once per scene load, and carries out the panel's choices: the next song
// (the week-clear panel after a story week's last song), a replay (with one
// boost offered after a lost game) and the way back to a selection screen.
// Every change of scene from here passes the interstitial gate.
//
// A replay holds one load of the game scene (StartLoadNextLevel, at most
// once per scene) and lets it activate through AllowActiveScene, the
// override of the base's gate: it acts on `pendingLoad` only, never on a
// load of the base's own routines (they call the base's gate by its
// qualified name). Without a pending load it warns and does nothing.
//
// Decisions:
// - HomeCor loads the event scene named by LevelController::eventId only
//   when it is a registered scene; any other id logs
//   "Unknown event scene <id>" and goes to the mode's return scene.
// - A chosen boost whose popup object is missing lets the held load
//   activate at once, with a warning.
// - The result scene of this game has no game-over panel; gGameOver may be
//   empty everywhere.
#include <memory>
#include <string>
#include <string_view>

#include "app/SceneController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rewards/boosts/BoostType.h"

namespace engine {
class SceneLoadOperation;
}
class LevelController;
class Song;

class GameResultSceneController : public SceneController {
  ENGINE_COMPONENT(GameResultSceneController)

 public:
  static constexpr float kReplayDelaySeconds = 1.0f;
  static constexpr float kHomeDelaySeconds = 1.0f;
  static constexpr float kLeaveDelaySeconds = 0.6f;
  static constexpr float kLandscapeTurnSeconds = 1.0f;
  static constexpr std::string_view kGameOverSound = "gameOverEnd";
  static constexpr std::string_view kUnknownEventScene = "Unknown event scene ";
  static constexpr std::string_view kNoPendingLoadWarning =
      "GameResultSceneController: no held game scene to activate";

  static inline engine::Ref<GameResultSceneController> ins;

  engine::Ref<engine::GameObject> gGameResult;
  engine::Ref<engine::GameObject> gGameOver;
  engine::Ref<engine::GameObject> gWeekClear;
  engine::Ref<engine::GameObject> itemBoostUseAutoPopup;
  engine::Ref<engine::GameObject> itemGhostTappingBoostUseAutoPopup;
  engine::Ref<engine::GameObject> itemLuckyStarBoostUseAutoPopup;
  std::shared_ptr<engine::SceneLoadOperation> pendingLoad;
  bool isReplayPress = false;
  std::string pendingSceneName;

  // --- virtual operations, in slot order ----------------------------------------
  void Awake() override;
  void Start() override;
  virtual void ShowGameResult();
  virtual void StartLoadNextLevel();
  virtual void NextLevel();

  // Lets `pendingLoad` activate (see above).
  void AllowActiveScene() override;

  void ShowResultScreen();
  void ShowGameOverScreen(engine::Animator* animator);
  void ShowWeekClearScreen();
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  void ReplayLevel();
  void NextLevelCorFinish();
  void ShowBoostItemAutoUse(BoostType type);
  void OnBtnHomeClick();
  void OnBtnReplayClick();

  // The selection scene the current mode returns to.
  static std::string GetReturnSceneName();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // NextLevel with the play state's step to its next song: the week clear's
  // continue takes LevelController::NextSongAfterWeek, which leaves home
  // after the story's last week.
  void GoToNextLevel(std::shared_ptr<Song> (LevelController::*step)());
  engine::Routine HomeCor();
  engine::Routine LeaveWithAds();
  engine::Routine ReplayWithDelay();
  // Stop the music, "gameOverEnd", "Confirm" on the game-over panel.
  void PlayLeaveEffects();
  // The interstitial gate with IsStoryMode; `go` runs once no ad is shown
  // or the shown one closed (at once without an ads manager).
  void PassAdGate(std::function<void()> go);
  void ActivatePendingLoad();
};
