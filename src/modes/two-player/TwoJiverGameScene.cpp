#include "modes/two-player/TwoJiverGameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameScene.h"
#include "gameplay/StageContent.h"
#include "hud/GameUI.h"
#include "modes/two-player/TwoJiverGameController.h"
#include "modes/two-player/TwoJiverHealthBar.h"

namespace {

constexpr engine::Color kButtonColor{0.25f, 0.25f, 0.35f, 0.9f};
constexpr engine::Vec2 kPausePosition{-236, 0};
constexpr engine::Vec2 kReplayPosition{236, 0};

engine::Transform* Point(const std::string& name, engine::Transform* parent, engine::Vec3 at) {
  engine::Transform* point = engine::GameObject::New(name, parent)->transform();
  point->set_localPosition(at);
  return point;
}

// The mask over the upper half: from world y 0 up, wider than the screen
// and on past its top edge (`kReach` times the half's height each way), so
// a camera zoomed out by a chart event still shows no falling note above
// it. The screen's size changes scale it with the halves.
engine::SpriteMask* BuildUpperHalfMask(const engine::Camera& camera, engine::Transform* parent) {
  constexpr float kReach = 2;
  const float half = camera.orthographicSize;
  auto* mask = engine::GameObject::New("SpriteMask", parent)->AddComponent<engine::SpriteMask>();
  mask->size = {2 * kReach * half, kReach * half};
  mask->transform()->set_localPosition({0, kReach * half / 2, 0});
  return mask;
}

engine::Text* BarText(const std::string& name, engine::Transform* bar, engine::Vec2 at) {
  return engine::NewLabel(name, bar, {120, 28}, at, "0", 20);
}

}  // namespace

void TwoJiverGameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void TwoJiverGameScene::Build() {
  GameController* built = GameScene::BuildWith(
      [](engine::GameObject& root) -> GameController* { return root.AddComponent<TwoJiverGameController>(); },
      [](engine::GameObject& object) -> HealthBar* { return object.AddComponent<TwoJiverHealthBar>(); });
  auto* game = static_cast<TwoJiverGameController*>(built);
  game->isTwoJiverMode = true;
  engine::Transform* root = game->transform();

  game->boxsContainer2 = engine::GameObject::New("Boxes2", root);
  for (int lane = 0; lane < 4; ++lane)
    game->defaulBoxPos2[lane] =
        Point("Lane2_" + std::to_string(lane), root, {StageContent::kLaneX[lane], -GameScene::kSpawnRowY, 0});
  game->bottom2Transform = Point("BottomLine2", root, {0, -GameScene::kBottomLineY, 0});
  game->spriteMask = engine::Ref<engine::SpriteMask>(BuildUpperHalfMask(*game->mainCamera, root));

  if (TwoJiverHealthBar* bar = game->TwoPlayerBar()) {
    // The bar shows scores, not a health number.
    if (bar->txtHealth) engine::DestroyImmediate(bar->txtHealth->gameObject());
    bar->txtHealth = engine::Ref<engine::Text>();
    engine::Transform* t = bar->transform();
    bar->txtPlayerHealth = BarText("PlayerScore", t, {-170, -34});
    bar->txtOpponentHealth = BarText("OpponentScore", t, {170, -34});
    bar->txtPlayerScoreRatio = BarText("PlayerScoreRatio", t, {-170, 34});
    bar->txtOpponentScoreRatio = BarText("OpponentScoreRatio", t, {170, 34});
  }

  if (GameUI* hud = game->gameUI.get()) {
    // Both halves' hit lines run under the HUD's top corners: the buttons
    // sit on the split between the halves, where no line is.
    if (hud->buttonPause) hud->buttonPause->rectTransform()->set_anchoredPosition(kPausePosition);
    engine::Ref<TwoJiverGameController> controller(game);
    auto* replay = engine::NewButton("ReplayButton", hud->transform(), {64, 64}, kReplayPosition, kButtonColor, "R", 28);
    replay->onClick.AddListener([controller] {
      if (controller) controller->OnReplayButtonClicked();
    });
  }
}
