/*
 * Registers a developer scene whose builder sets up a camera, an overlay canvas and the tool that
 * works through the health-bar collection. The tool sits beside the HUD container, not inside it,
 * and gets the container by reference. Build only prepares the objects; the work starts later, in
 * the tool's own first frame.
 */
#include "devtools/HealthBarAvatarsScene.h"

#include <string>

#include "cosmetics/CustomObjectCollectionManager.h"
#include "cosmetics/CustomObjectCollectionManagerTool.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

void Build() {
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 0};
  engine::Canvas* canvas = engine::NewCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay);
  engine::Transform* root = canvas->transform();
  engine::GameObject* hud = engine::NewUIObject("HUD", root, {960, 540});
  engine::NewLabel("Title", hud->transform(), {600, 40}, {0, 230}, "Health-bar avatars", 28);
  engine::GameObject* toolObject = engine::NewUIObject("AvatarTool", root, {0, 0});
  auto* tool = toolObject->AddComponent<CustomObjectCollectionManagerTool>();
  // The collection, the container and the start flag are set right after the component is added,
  // because the tool begins its run at its first frame.
  tool->listHealthBars = engine::Resources::Load<CustomObjectCollection>(
      std::string(CustomObjectCollectionManager::kHealthBarsCollectionPath));
  tool->hudContainer = engine::Ref<engine::GameObject>(hud);
  tool->makeOnStart = true;
}

}  // namespace

// Build is handed over as a function and is not called here.
void HealthBarAvatarsScene::Register() { engine::SceneRegistry::Register(kName, Build); }
