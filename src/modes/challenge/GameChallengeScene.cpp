/*
 * Builds the challenge game scene by passing the common game scene a callback that makes the
 * judging objects and then the controller. AddJudges runs inside that callback, before any HUD
 * exists, so BuildAround moves the live text under the HUD once the scene is complete.
 */
#include "modes/challenge/GameChallengeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameController.h"
#include "hud/GameUI.h"
#include "hud/GameUIBuilder.h"
#include "modes/challenge/ChallengeEventHandler.h"
#include "modes/challenge/ChallengeGameController.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"

namespace {

// Below the time bar and the pause button, above the stage.
constexpr engine::Vec2 kLiveTextSize{480, 96};
// Measured from the canvas centre: 96 high at 250, the text covers 202 to 298.
constexpr engine::Vec2 kLiveTextPosition{0, 250};
constexpr int kLiveTextFontSize = 22;

}  // namespace

void GameChallengeScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameChallengeScene::Build() {
  BuildAround([](engine::GameObject& root) -> GameController* {
    AddJudges();
    return root.AddComponent<ChallengeGameController>();
  });
}

void GameChallengeScene::AddJudges() {
  engine::GameObject::New(kHandlerName)->AddComponent<ChallengeEventHandler>();
  // Made without a parent and moved under the HUD canvas once it exists;
  // the component keeps its place in the start order.
  engine::Text* text = engine::NewLabel(kLiveTextName, nullptr, kLiveTextSize, kLiveTextPosition, "", kLiveTextFontSize);
  text->alignment = engine::TextAnchor::UpperCenter;
  text->supportRichText = true;
  text->gameObject()->AddComponent<ChallengeGameLiveUpdate>()->txtChallengeGameInformation = text;
}

GameController* GameChallengeScene::BuildAround(GameScene::AddController addController,
                                               GameScene::AddMusicController addMusicController) {
  GameController* game = GameScene::BuildWith(addController, nullptr, addMusicController);
  // Looked up by type because the callback returns only the controller. Without a live text or a
  // HUD the scene is still returned, with nothing moved.
  auto* live = engine::FindObjectOfType<ChallengeGameLiveUpdate>();
  // False keeps the local position, so the offset set in AddJudges now counts from the HUD canvas.
  if (live && game->gameUI) live->transform()->SetParent(game->gameUI->transform(), false);
  return game;
}
