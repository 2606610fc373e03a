/*
 * Registers the scenes and templates of the libraries, then those of the app frame.
 */
#include "app/scenes/GameScenes.h"

#include "app/scenes/AppScenes.h"
#include "chart/DNBGenerateDataScene.h"
#include "devtools/ContentCheckScene.h"
#include "engine/runtime/SmokeScene.h"
#include "gameplay/GameScene.h"
#include "hud/TutorialDialogTemplates.h"
#include "hud/TutorialHintTemplates.h"
#include "save/SettingsPanel.h"
#include "ui/UiTemplates.h"

void RegisterGameScenes() {
  engine::RegisterSmokeScene();  // still bootable by name
  ContentCheckScene::Register();
  DNBGenerateDataScene::Register();
  SettingsPanel::Register();
  UiTemplates::Register();
  GameScene::Register();
  TutorialDialogTemplates::Register();
  TutorialHintTemplates::Register();
  // Has to stay last: it puts a placeholder on each controller scene name still free, so a real
  // scene registered later would find its name taken.
  RegisterAppScenes();
}
