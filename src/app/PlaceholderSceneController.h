#pragma once
// PlaceholderSceneController: the controller of a scene of the name table
// whose screen is not built yet. It says so in the log, ends the loading
// overlay that brought the player here, and offers the way back home
// (GoHome, bound to the scene's "Home" button).
//
// Start (after the base's sub-screen restore) logs
// "Placeholder scene <sceneName>: built by a later work item" and ends the
// overlay. `sceneName` is set by the scene's builder.
#include <string>

#include "app/SceneController.h"

class PlaceholderSceneController : public SceneController {
  ENGINE_COMPONENT(PlaceholderSceneController)

 public:
  std::string sceneName;

  void Start() override;
  // LoadScene(SCENE_HOME).
  void GoHome();

  static std::string LogLine(const std::string& sceneName);
};
