#pragma once
// PlaceholderScene: the builder of a scene of the name table whose screen is
// not built yet.
//
//   "Main Camera"
//   "GameStatic" (game scenes only): GameStatic (GAME_SCREEN) with a
//       GameController as its gameController
//   "PlaceholderSceneController": PlaceholderSceneController (sceneName)
//   "Canvas": the scene's name as a title, a "Home" button bound to
//       GoHome, and the exit popup
#include <string>
#include <string_view>

class PlaceholderScene {
 public:
  PlaceholderScene() = delete;

  // The table names that are game scenes (a game controller drives them).
  static bool IsGameScene(std::string_view sceneName);
  // Builds the placeholder for `sceneName` into the scene being loaded.
  static void Build(const std::string& sceneName);
};
