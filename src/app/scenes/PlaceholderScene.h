#pragma once
// PlaceholderScene: the builder of a scene of the name table whose screen is
// not built yet.
//
//   "Main Camera"
//   "GameStatic" (game scenes only): GameStatic (GAME_SCREEN), with the
//       game's controller as its gameController when the program has set
//       `addGameController` (the app frame does not know the game; without
//       the hook the object holds no controller)
//   "PlaceholderSceneController": PlaceholderSceneController (sceneName)
//   "Canvas": the scene's name as a title, a "Home" button bound to
//       GoHome, and the exit popup
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class PlaceholderScene {
 public:
  PlaceholderScene() = delete;

  // The table names that are game scenes (a game controller drives them).
  static bool IsGameScene(std::string_view sceneName);
  // Builds the placeholder for `sceneName` into the scene being loaded.
  static void Build(const std::string& sceneName);

  // Adds the game's controller to a game placeholder's "GameStatic" object
  // and makes it that object's GameStatic's gameController (it runs before
  // the GameStatic is added). Set by the program's composition root; reset
  // with every world.
  static inline std::function<void(engine::GameObject& statics)> addGameController;
};
