/*
 * Registers a build function that passes the shared song list a mode, a title and a factory for
 * this mode's rows. The mode is read from the row's own cell record, so list and rows cannot
 * disagree.
 */
#include "modes/charactertest/LevelSelectCharTestSimulatorV2Scene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "modes/charactertest/CharacterTestSongUIV2.h"
#include "select/SongListScene.h"

void LevelSelectCharTestSimulatorV2Scene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2), Build);
}

void LevelSelectCharTestSimulatorV2Scene::Build() {
  constexpr GameMode mode = CharacterTestSongUIV2::kCell.mode;
  SongListScene::Build(mode, kTitle, SongListScene::CellTemplates::Of(mode, [](engine::GameObject& root) -> SongUI* {
                         return root.AddComponent<CharacterTestSongUIV2>();
                       }));
}
