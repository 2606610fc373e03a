/*
 * Registers the frame's own scenes first and gives the remaining controller names a placeholder.
 */
#include "app/scenes/AppScenes.h"

#include <string>

#include "app/SceneController.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/SceneLoadingCanvas.h"
#include "app/scenes/StartupScene.h"
#include "engine/scene/SceneRegistry.h"

void RegisterAppScenes() {
  RegisterStartupScene();
  RegisterHomeScene();
  SceneLoadingCanvas::Register();
  for (std::string_view name : SceneController::SceneNames()) {
    std::string scene(name);
    if (engine::SceneRegistry::Has(scene)) continue;
    // The builder keeps its own copy of the name, because the loop's string is gone by the time
    // the scene is built.
    engine::SceneRegistry::Register(scene, [scene] { PlaceholderScene::Build(scene); });
  }
}
