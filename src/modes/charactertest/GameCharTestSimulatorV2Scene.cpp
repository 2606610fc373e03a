/*
 * Registers a build function under the scene's name; when it runs, GameScene's builder makes the
 * common objects with this mode's components. Two coloured quads are then grouped under one new
 * stage object, which is handed to the controller.
 */
#include "modes/charactertest/GameCharTestSimulatorV2Scene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "gameplay/StageContent.h"
#include "modes/charactertest/CharacterTestGameUI.h"
#include "modes/charactertest/CharacterTestHealthBar.h"
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"

namespace {

// Behind everything of the song's stage.
constexpr int kBackdropOrder = -30;
constexpr engine::Color kBackdropColour{0.16f, 0.13f, 0.3f, 1};
constexpr engine::Color kFloorColour{0.3f, 0.22f, 0.42f, 1};

// Adds one coloured quad as a child of the parent; position and size are local to that parent, so
// moving the stage moves its pictures too.
void AddPicture(const std::string& name, engine::Transform* parent, engine::Color colour, engine::Vec3 at,
                engine::Vec3 size, int order) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  object->transform()->set_localPosition(at);
  object->transform()->set_localScale(size);
  auto* picture = object->AddComponent<engine::SpriteRenderer>();
  picture->sprite = StageContent::Quad(colour);
  picture->sortingOrder = order;
}

}  // namespace

void GameCharTestSimulatorV2Scene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_GAME_CHARACTER_TEST_V2), Build);
}

void GameCharTestSimulatorV2Scene::Build() {
  // The cast is unchecked and holds because the first factory adds exactly this controller type;
  // change the two together.
  auto* game = static_cast<CharacterTestSimulatorGameControllerV2*>(GameScene::BuildWith(
      [](engine::GameObject& root) -> GameController* {
        return root.AddComponent<CharacterTestSimulatorGameControllerV2>();
      },
      [](engine::GameObject& object) -> HealthBar* { return object.AddComponent<CharacterTestHealthBar>(); },
      [](engine::GameObject& object) -> MusicController* {
        return object.AddComponent<CharacterTestSimulatorMusicControllerV2>();
      },
      [](engine::GameObject& canvas) -> GameUI* { return canvas.AddComponent<CharacterTestGameUI>(); }));
  engine::GameObject* stage = engine::GameObject::New(kDefaultStageName);
  AddPicture("Backdrop", stage->transform(), kBackdropColour, {0, 0, 0}, {8, 12, 1}, kBackdropOrder);
  // Order -30 + 1 = -29 draws the floor in front of the backdrop it overlaps.
  AddPicture("Floor", stage->transform(), kFloorColour, {0, -2.5f, 0}, {8, 4, 1}, kBackdropOrder + 1);
  // The controller gets the finished stage only after BuildWith has returned.
  game->defaultMapObject = stage;
}
