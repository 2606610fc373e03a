#include "app/SceneController.h"

#include "engine/scene/SceneManager.h"

void SceneController::Awake() { ins = engine::Ref<SceneController>(this); }

void SceneController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }
