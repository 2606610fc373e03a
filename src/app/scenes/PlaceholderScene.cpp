#include "app/scenes/PlaceholderScene.h"

#include <algorithm>
#include <array>

#include "app/GameStatic.h"
#include "app/PlaceholderSceneController.h"
#include "app/SceneController.h"
#include "app/scenes/ExitGamePopupView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"

using engine::Color;
using engine::GameObject;

namespace {
const bool kResetRegistered = [] {
  // A static outlives the world it was set for, so the reset drops it. The registration runs once,
  // while the program's statics are initialised.
  engine::World::RegisterStaticReset([] { PlaceholderScene::addGameController = nullptr; });
  return true;
}();
}  // namespace

bool PlaceholderScene::IsGameScene(std::string_view sceneName) {
  static constexpr std::array kGameScenes{
      SceneController::SCENE_GAME,
      SceneController::SCENE_GAME_LANDSCAPE,
      SceneController::SCENE_GAME_NOTE_UP,
      SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE,
      SceneController::SCENE_GAME_TWO_JIVER,
      SceneController::SCENE_GAME_CHALLENGE,
      SceneController::SCENE_GAME_SKIPSTONE,
      SceneController::SCENE_GAME_SHOTTING_GAME,
      SceneController::SCENE_GAME_CHARACTER_TEST,
      SceneController::SCENE_GAME_CHALLENGE_NOTE_UP,
      SceneController::SCENE_GAME_CHALLENGE_SKIPSTONE,
      SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME,
      SceneController::SCENE_GAME_CHARACTER_TEST_V2,
  };
  // Compares the text exactly, so a name that differs in letter case is not a game scene.
  return std::find(kGameScenes.begin(), kGameScenes.end(), sceneName) != kGameScenes.end();
}

void PlaceholderScene::Build(const std::string& sceneName) {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.12f, 0.1f, 0.18f, 1};

  if (IsGameScene(sceneName)) {
    GameObject* statics = GameObject::New("GameStatic");
    // An unset hook is skipped, because calling an empty std::function throws.
    if (addGameController) {
      addGameController(*statics);
    }
    // The hook may already have put a GameStatic on the object, so one is looked up before it is
    // added; a second would leave two with separate state.
    GameStatic* gameStatic = statics->GetComponent<GameStatic>();
    if (!gameStatic) gameStatic = statics->AddComponent<GameStatic>();
    gameStatic->currentScreen = ScreenKind::GAME_SCREEN;
  }

  auto* controller = GameObject::New("PlaceholderSceneController")->AddComponent<PlaceholderSceneController>();
  controller->sceneName = sceneName;

  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::NewLabel("Title", canvas->transform(), {500, 80}, {0, 120}, std::string(sceneName), 40);
  engine::NewLabel("Note", canvas->transform(), {500, 50}, {0, 60}, "coming soon", 26);

  auto* home =
      engine::NewButton("Home", canvas->transform(), {240, 80}, {0, -80}, PanelColours::kButton, "Home", 30);
  // The listener keeps a Ref instead of the raw pointer, so a click after the controller is gone
  // does nothing.
  engine::Ref<PlaceholderSceneController> controllerRef(controller);
  home->onClick.AddListener([controllerRef] {
    if (controllerRef) controllerRef->GoHome();
  });

  ExitGamePopupView::Build(canvas->transform());
}
