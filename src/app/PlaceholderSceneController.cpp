/*
 * Lets a player who reaches an unbuilt screen leave it again: Start lowers the overlay left up by
 * the scene change, and GoHome takes the base's LoadScene route.
 */
#include "app/PlaceholderSceneController.h"

#include "app/SceneLoading.h"
#include "engine/log/Log.h"

std::string PlaceholderSceneController::LogLine(const std::string& sceneName) {
  return "Placeholder scene " + sceneName + ": built by a later work item";
}

void PlaceholderSceneController::Start() {
  SceneController::Start();
  engine::Log::Info(LogLine(sceneName));
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

void PlaceholderSceneController::GoHome() { LoadScene(std::string(SCENE_HOME)); }
