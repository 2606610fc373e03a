#include "app/scenes/GameScenes.h"

#include "app/scenes/AppScenes.h"
#include "chart/DNBGenerateDataScene.h"
#include "devtools/ContentCheckScene.h"
#include "engine/runtime/SmokeScene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"
#include "save/SettingsPanel.h"
#include "ui/UiTemplates.h"

void RegisterGameScenes() {
  engine::RegisterSmokeScene();  // still bootable by name
  ContentCheckScene::Register();
  DNBGenerateDataScene::Register();
  SettingsPanel::Register();
  UiTemplates::Register();
  GameScene::Register();
  engine::SceneRegistry sceneRegistry;
  engine::Resources resources;
  RegisterAppScenes(sceneRegistry, resources);
}
