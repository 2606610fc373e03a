/*
 * Fills the current world's registries with scenes, templates and stage actions, and sets the
 * hooks through which later steps reach code above the app frame. RegisterGameScenes is the one
 * entry point for a full boot: it runs the registrations in order, then calls the two helpers that
 * can also be used alone. The hooks are plain callables kept for later, so the game content and a
 * placeholder's controller are made when their owners call for them, not here.
 */
#include "main/GameScenes.h"

#include "ads/BannerAds.h"
#include "app/GameProcessObject.h"
#include "app/GameStatic.h"
#include "app/StaleTemporaries.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/PlaceholderScene.h"
#include "gameplay/GameController.h"
#include "main/GameContent.h"
#include "chart/DNBGenerateDataScene.h"
#include "devtools/ContentCheckScene.h"
#include "devtools/DataCheckScene.h"
#include "devtools/FpsCounter.h"
#include "devtools/HealthBarAvatarsScene.h"
#include "devtools/SpriteSheetPreviewScene.h"
#include "devtools/TestCharacterScene.h"
#include "devtools/TestMapScene.h"
#include "engine/runtime/SmokeScene.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/AnimationTool.h"
#include "gameplay/CameraShake.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameScene.h"
#include "gameplay/StageEffectActions.h"
#include "gameplay/TriggerActions.h"
#include "hud/GameResultScene.h"
#include "hud/GameUIBuilder.h"
#include "hud/TutorialDialogTemplates.h"
#include "hud/TutorialHintTemplates.h"
#include "modes/challenge/ChallengeGameResultScene.h"
#include "modes/challenge/ChallengeScene.h"
#include "modes/challenge/GameChallengeNoteUpScene.h"
#include "modes/challenge/GameChallengeScene.h"
#include "modes/charactertest/GameCharTestSimulatorScene.h"
#include "modes/charactertest/GameCharTestSimulatorV2Scene.h"
#include "modes/charactertest/LevelSelectCharTestSimulatorV2Scene.h"
#include "modes/food/FoodGameResultScene.h"
#include "modes/food/FoodGameScene.h"
#include "modes/landscape/GameLandscapeScene.h"
#include "modes/landscape/LevelSelectLandscapeScene.h"
#include "modes/noteup/GameDownToUpScene.h"
#include "modes/shooting/GameChallengeShootingScene.h"
#include "modes/shooting/ShottingGameScene.h"
#include "modes/skipstone/GameChallengeSkipstoneScene.h"
#include "modes/skipstone/SkipstoneGameScene.h"
#include "modes/skipstone/SkipstoneSongsScene.h"
#include "modes/story/EventScene.h"
#include "modes/story/WeekItemTemplates.h"
#include "modes/two-player/LevelSelectTwoJiverScene.h"
#include "modes/two-player/TwoJiverGameResultScene.h"
#include "modes/two-player/TwoJiverGameScene.h"
#include "online/PartFileDownload.h"
#include "online/leaderboards/LeaderboardScene.h"
#include "save/SettingsPanel.h"
#include "save/StoreRegistry.h"
#include "select/CharacterSelectScene.h"
#include "select/ModeSelectScene.h"
#include "select/SongListScene.h"
#include "ui/UiTemplates.h"

namespace {

// The challenge game scenes, in place of start-up's placeholders.
void RegisterChallengeGameScenes() {
  // These have to run before RegisterAppScenes, whose placeholders take the scene names still free
  // by then.
  GameChallengeScene::Register();
  GameChallengeNoteUpScene::Register();
  GameChallengeShootingScene::Register();
  Skipstone::GameChallengeSkipstoneScene::Register();
}

}  // namespace

// StartWorld calls this before GameProcessObject::Create, since Create runs the content hook that
// is set near the end of this function. Calling them the other way round would make the process
// object without the built-in content.
void RegisterGameScenes() {
  engine::RegisterSmokeScene();  // still bootable by name
  ContentCheckScene::Register();
  HealthBarAvatarsScene::Register();
  DNBGenerateDataScene::Register();
  SpriteSheetPreviewScene::Register();
  DataCheckScene::Register();
  TestCharacterScene::Register();
  TestMapScene::Register();
  SettingsPanel::Register();
  UiTemplates::Register();
  GameScene::Register();
  // Every game scene's HUD carries the developer frame-rate counter.
  GameUIBuilder::addFpsCounter = FpsCounter::AddTo;
  GameDownToUpScene::Register();
  GameLandscapeScene::Register();
  TwoJiverGameScene::Register();
  ShottingGameScene::Register();
  Skipstone::SkipstoneGameScene::Register();
  Skipstone::SkipstoneSongsScene::Register();
  FoodGameScene::Register();
  GameCharTestSimulatorScene::Register();
  GameCharTestSimulatorV2Scene::Register();
  // Stage actions that animation events call by name.
  AnimationTool::RegisterActions();
  CameraShake::RegisterActions();
  // The string is the key that animation events use, so it must stay the same as the name in their
  // data. The lambda receives the handler the action is called on and forwards to its method.
  engine::ActionRegistry::Register<Kovra::EventHandler>("EventHandler.SampleEvent",
                                                        [](Kovra::EventHandler& bus) { bus.SampleEvent(); });
  TriggerActions::Register();
  StageEffectActions::Register();
  // Covers the win, lose and opponent-note boxes. The start dialogue has no path to register:
  // AddStartDialog builds it directly under its stage.
  TutorialDialogTemplates::Register();
  GameResultScene::Register();
  TwoJiverGameResultScene::Register();
  FoodGameResultScene::Register();
  // Only makes the two hints buildable by path; their textures are drawn when a hint is built, so
  // this costs little at start-up.
  TutorialHintTemplates::Register();
  WeekItemTemplates::Register();
  ModeSelectScene::Register();
  CharacterSelectScene::Register();
  LevelSelectCharTestSimulatorV2Scene::Register();
  SongListScene::Register();
  LevelSelectTwoJiverScene::Register();
  LevelSelectLandscapeScene::Register();
  EventScene::Register();
  LeaderboardScene::Register();
  ChallengeScene::Register();
  ChallengeGameResultScene::Register();
  RegisterChallengeGameScenes();
  // Keep this after all the scene registrations above. A new game scene added below it would find
  // its name already taken if the app frame has a placeholder for it.
  RegisterAppScenes();
  // The built-in content is registered when the process object is made.
  GameProcessObject::registerContent = RegisterGameContent;
  AddGameToPlaceholders();
  AddStartupSweeps();
}

void AddGameToPlaceholders() {
  // Runs later, with the placeholder's own statics object, so the lambda captures nothing and
  // holds no object of the current world.
  PlaceholderScene::addGameController = [](engine::GameObject& statics) {
    // The controller is added first because GameStatic needs the pointer to it on the next line.
    auto* game = statics.AddComponent<GameController>();
    statics.AddComponent<GameStatic>()->gameController = game;
  };
}

void AddStartupSweeps() {
  // A member function needs its object, hence the lambda; it also means the registry is looked up
  // when the sweep runs, not when it is added. The two sweeps below are passed directly because
  // they need no instance.
  StaleTemporaries::AddSweep([] { return StoreRegistry::Instance().RemoveStaleTemporaries(); });
  StaleTemporaries::AddSweep(BannerAds::RemoveStaleTemporaries);
  StaleTemporaries::AddSweep(PartFileDownload::RemoveStaleTemporaries);
}
