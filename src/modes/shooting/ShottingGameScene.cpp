#include "modes/shooting/ShottingGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/StageContent.h"
#include "gameplay/TapAreaController.h"
#include "modes/shooting/ShottingGameController.h"

namespace {

// Across the four lanes and a lane's note wide, thin; above the notes.
constexpr engine::Vec3 kLineScale{6.4f, 0.12f, 1};
constexpr engine::Color kLineColor{0.55f, 0.95f, 1.0f, 1};
constexpr int kLineSortingOrder = 5;

engine::GameObject* BuildShootingLine(engine::Transform* templates) {
  engine::GameObject* area = engine::GameObject::New(ShottingGameScene::kTapAreaName, templates);
  // A tap area with no lane targets, listening to the beat as every tap area does.
  area->AddComponent<TapAreaController>();
  engine::GameObject* bar = engine::GameObject::New("Line", area->transform());
  bar->transform()->set_localScale(kLineScale);
  auto* sprite = bar->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = StageContent::Quad(kLineColor);
  sprite->sortingOrder = kLineSortingOrder;
  return area;
}

}  // namespace

void ShottingGameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void ShottingGameScene::Build() {
  GameController* game =
      GameScene::BuildWith([](engine::GameObject& root) -> GameController* { return root.AddComponent<ShottingGameController>(); });
  AddShootingParts(*static_cast<ShottingGameController*>(game));
}

void ShottingGameScene::AddShootingParts(ShottingGameController& game) {
  engine::GameObject* container = engine::GameObject::New(kGunContainerName, game.transform());
  game.gunContainerTrans = engine::Ref<engine::Transform>(container->transform());
  // The shooting line takes the lanes' tap area's place among the templates.
  engine::GameObject* lanes = game.gDefaultTapArea.get();
  engine::Transform* templates = lanes ? lanes->transform()->parent() : nullptr;
  game.gDefaultTapArea = engine::Ref<engine::GameObject>(BuildShootingLine(templates));
  if (lanes) engine::DestroyImmediate(lanes);
}
