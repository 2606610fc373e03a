// The forced stage of a game: the scene "TestMap" plays a copy of the
// default stage's template, a stage placed under a parent is played as it
// is, and a destroyed TestMap forces nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"

namespace {

using engine::LogLevel;

class TestMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  }
  // The stage the game of `scene` plays once it has one; none when it never does.
  MapData* PlayedStage(const std::string& scene) {
    if (!app_.LoadScene(scene)) return nullptr;
    for (int i = 0; i < 600; ++i) {
      app_.RunFrame();
      GameController* game = engine::FindObjectOfType<GameController>();
      if (game && game->mapData && game->mapData->gameObject()->activeInHierarchy()) return game->mapData.get();
    }
    return nullptr;
  }

  engine::testing::HeadlessEngine app_;
  engine::testing::LogCapture log_;
};

TEST_F(TestMapTest, TheSceneTestMapPlaysACopyOfTheDefaultStageTemplate) {
  MapData* played = PlayedStage("TestMap");
  ASSERT_TRUE(played);
  ASSERT_TRUE(TestMap::Instance && TestMap::Instance->mapData);
  EXPECT_NE(played, TestMap::Instance->mapData.get()) << "a parentless template stand-in is copied";
  EXPECT_EQ(log_.Count(LogLevel::Info, "TestMap: forcing stage default-map"), 1);
}

TEST_F(TestMapTest, AStagePlacedUnderAParentIsPlayedAsItIs) {
  engine::GameObject* holder = engine::GameObject::New("Holder");
  engine::GameObject* stageObject = engine::GameObject::New("PlacedStage", holder->transform());
  MapData* stage = StageContent::Fill(*stageObject);
  stageObject->SetActive(false);
  auto* forcing = holder->AddComponent<TestMap>();
  forcing->mapData = engine::Ref<MapData>(stage);
  engine::DontDestroyOnLoad(holder);
  EXPECT_EQ(PlayedStage("Game"), stage);
  EXPECT_EQ(log_.Count(LogLevel::Info, "TestMap: forcing stage PlacedStage"), 1);
}

TEST_F(TestMapTest, ADestroyedTestMapForcesNothing) {
  MapData* stage = TestMap::HoldNewStage("Forgotten");
  engine::DestroyImmediate(TestMap::Instance->gameObject());
  EXPECT_FALSE(TestMap::Instance) << "a destroyed one counts as unset";
  MapData* played = PlayedStage("Game");
  ASSERT_TRUE(played);
  EXPECT_NE(played, stage);
  EXPECT_EQ(log_.Count(LogLevel::Info, "TestMap:"), 0);
}

}  // namespace
