#pragma once
// SceneController: the base of the component that drives a scene (screens,
// result scenes and every game controller), and the table of scene names.
//
// The names are the engine's scene names letter for letter ("Shotting" and
// "DownToUp" included); every part of the game names a scene only through
// these constants. `ins` is the controller created last; as a Ref it reads
// empty once that controller's scene is gone.
//
// So far the base has the names, `ins` and the reload of the active scene;
// the scene-flow item adds the scene change with its loading overlay and ad
// gate, orientation, sub-screen memory and the enter-game routines.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SceneController : public engine::Component {
  ENGINE_COMPONENT(SceneController)

 public:
  static constexpr std::string_view SCENE_HOME = "Home";
  static constexpr std::string_view SCENE_MODE_SELECT = "ModeSelect2";
  static constexpr std::string_view SCENE_LEVEL_SELECT = "LevelSelect2";
  static constexpr std::string_view SCENE_LEVEL_SELECT_LANDSCAPE = "LevelSelectLandscape";
  static constexpr std::string_view SCENE_LEVEL_SELECT_TWO_JIVER = "LevelSelectTwoJiver";
  static constexpr std::string_view SCENE_GAME = "Game";
  static constexpr std::string_view SCENE_GAME_LANDSCAPE = "GameLandscape";
  static constexpr std::string_view SCENE_GAME_NOTE_UP = "GameDownToUp";
  static constexpr std::string_view SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
  static constexpr std::string_view SCENE_GAME_TWO_JIVER = "GameTwoJiver";
  static constexpr std::string_view SCENE_GAME_CHALLENGE = "GameChallenge";
  static constexpr std::string_view SCENE_GAME_SKIPSTONE = "SkipstoneGame";
  static constexpr std::string_view SCENE_LEVEL_SELECT_SKIPSTONE = "LevelSelectSkipstone";
  static constexpr std::string_view SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
  static constexpr std::string_view SCENE_GAME_SHOTTING_GAME = "ShottingGame";
  static constexpr std::string_view SCENE_CHALLENGE = "Challenge";
  static constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST = "CharacterSelect";
  static constexpr std::string_view SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
  static constexpr std::string_view SCENE_GAME_RESULT = "GameResult";
  static constexpr std::string_view SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
  static constexpr std::string_view SCENE_LEADERBOARD = "Leaderboard";
  static constexpr std::string_view SCENE_TWO_JIVER_GAME_RESULT = "TwoJiverGameResult";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_SKIPSTONE = "GameChallengeSkipstone";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
  static constexpr std::string_view SCENE_FOOD_GAME_RESULT = "GameResultFood";
  static constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
  static constexpr std::string_view SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";

  static inline engine::Ref<SceneController> ins;

  // The creation hook: this controller becomes `ins`.
  void Awake() override;

  // Loads the active scene again by its name with the engine's direct load
  // (at the end of the frame). Game controllers replace it.
  virtual void ReloadScene();
};
