/*
 * Builds two game scenes by one recipe that differs in lane positions, mask width, stage scale and
 * lane width. GameScene makes the common scene around a LandscapeGameController; Build then moves
 * the first lanes, adds a second set, masks the stage and splits one layer off to a second camera.
 * Register ties both scene names to their builders, which set the screen orientation before they
 * build.
 */
#include "modes/landscape/GameLandscapeScene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "gameplay/RenderLayers.h"
#include "modes/landscape/LandscapeGameController.h"

namespace {

// The stage shows between the lane sets' outer edges (landscape) or over
// the whole portrait width, at the full height of the view.
constexpr float kLandscapeMaskWidth = 12;
constexpr float kPortraitMaskWidth = 6.4f;

void Build(const float (&lanes)[2][4], float maskWidth, float stageScale, float laneWidth) {
  GameController* base = GameScene::BuildWith([](engine::GameObject& root) -> GameController* {
    return root.AddComponent<LandscapeGameController>();
  });
  // Valid because the factory above creates exactly this type.
  auto* game = static_cast<LandscapeGameController*>(base);
  game->stageScale = stageScale;
  game->laneWidth = laneWidth;
  engine::Transform* root = game->transform();
  for (int lane = 0; lane < 4; ++lane) {
    engine::Transform* first = game->defaulBoxPos[lane].get();
    // The table supplies x alone; y and z come from the base lane, so both sets sit at the same
    // height and depth.
    const engine::Vec3 at = first->localPosition();
    first->set_localPosition({lanes[0][lane], at.y, at.z});
    engine::Transform* second = engine::GameObject::New("Lane2-" + std::to_string(lane), root)->transform();
    second->set_localPosition({lanes[1][lane], at.y, at.z});
    game->defaultBoxPos2[lane] = engine::Ref<engine::Transform>(second);
  }

  engine::Camera* camera = game->mainCamera.get();
  // The orthographic size is half the view's height: a size of 5 gives a mask 10 high.
  const float viewHeight = camera->orthographicSize * 2;
  engine::GameObject::New("StageMask")->AddComponent<engine::SpriteMask>()->size = {maskWidth, viewHeight};

  const int luckyStar = RenderLayers::Mask(RenderLayers::kLuckyStar);
  // Taken from the main camera so that the layer is not drawn twice, once beneath and once above
  // the rest.
  camera->cullingMask &= ~luckyStar;
  engine::GameObject* over = engine::GameObject::New("LuckyStarCamera", camera->transform());
  auto* videos = over->AddComponent<engine::Camera>();
  videos->orthographicSize = camera->orthographicSize;
  // Clears nothing, as it draws after the main camera (depth + 1) and would otherwise wipe that
  // picture.
  videos->clearFlags = engine::CameraClearFlags::Nothing;
  videos->cullingMask = luckyStar;
  videos->depth = camera->depth + 1;
  game->luckyStarCamera = engine::Ref<engine::Camera>(videos);
}

}  // namespace

void GameLandscapeScene::Register() {
  engine::SceneRegistry::Register(kLandscapeName, BuildLandscape);
  engine::SceneRegistry::Register(kPortraitName, BuildPortrait);
}

void GameLandscapeScene::BuildLandscape() {
  SceneController::SetScreenOrientation(kLandscapeName);
  Build(kLandscapeLanes, kLandscapeMaskWidth, LandscapeGameController::kStageScale, 0);
}

void GameLandscapeScene::BuildPortrait() {
  SceneController::SetScreenOrientation(kPortraitName);
  Build(kPortraitLanes, kPortraitMaskWidth, kPortraitStageScale, kPortraitLaneWidth);
}
