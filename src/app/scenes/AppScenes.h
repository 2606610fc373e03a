#pragma once
// AppScenes: the app frame's scenes and templates, registered by
// RegisterAppScenes after every library has registered its own:
//   "Startup"             the boot scene (start-up loader)
//   "Home"                the home screen
//   "SceneLoadingCanvas"  the loading overlay's template
//   a placeholder scene (PlaceholderScene) for every name of
//   SceneController::SceneNames() that is still unregistered, so a later
//   screen only adds its own registration before this call.
// The generic game-scene names LevelController::GetSceneGameName forms for
// modes without a constant are not registered here ("GameEventMode" comes
// with the game scene's builder, GameScene).
// Like every registration, it lasts for the current world only (see
// SceneRegistry), so each world that boots the app calls it; a name is
// skipped only when this world registered it already.
void RegisterAppScenes();
