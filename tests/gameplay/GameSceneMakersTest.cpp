// The game scene built around a mode's own music clock and HUD: each maker's
// component stands on its object in place of the plain one, wired as the
// plain one would be, and the song plays through them.
#include <gtest/gtest.h>

#include "EasyGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/GameUIBuilder.h"
#include "hud/HealthBar.h"
#include "media/MusicPlayer.h"

namespace {

class CountingMusic : public MusicController {
  ENGINE_COMPONENT(CountingMusic)

 public:
  int loads = 0;
  void LoadMusic(std::shared_ptr<Song> song) override {
    ++loads;
    // The base call keeps the real loading in place, so the song can still start while the calls
    // are counted.
    MusicController::LoadMusic(song);
  }
};

class CountingHud : public GameUI {
  ENGINE_COMPONENT(CountingHud)

 public:
  int refreshes = 0;
  void UpdateScoreInfo() override {
    ++refreshes;
    // Passed on as well, so the HUD goes on updating as the plain one does.
    GameUI::UpdateScoreInfo();
  }
};

// Adds no behaviour. Its type alone lets a dynamic_cast tell it from the plain bar.
class CountingBar : public HealthBar {
  ENGINE_COMPONENT(CountingBar)
};

constexpr const char* kSceneName = "GameWithMakers";

class GameSceneMakersTest : public ::testing::Test {
 protected:
  void Load(GameUIBuilder::AddHealthBar addBar, GameScene::AddMusicController addMusic, GameUIBuilder::AddGameUI addHud) {
    gameplay_test::StartEasySong1();
    // Statics, because the scene builder below captures nothing and is run by the registry when
    // the scene loads. They are assigned in separate statements, since a static's initialiser runs
    // once while Load runs for each test with other makers.
    static GameUIBuilder::AddHealthBar bar;
    static GameScene::AddMusicController music;
    static GameUIBuilder::AddGameUI hud;
    bar = addBar;
    music = addMusic;
    hud = addHud;
    engine::SceneRegistry::Register(kSceneName, [] {
      GameScene::BuildWith(
          [](engine::GameObject& root) -> GameController* { return root.AddComponent<GameController>(); }, bar, music,
          hud);
    });
    ASSERT_TRUE(app_.LoadScene(kSceneName));
    // One frame is run before the controller is looked up in the loaded scene.
    app_.RunFrame();
    game_ = engine::FindObjectOfType<GameController>();
    ASSERT_NE(game_, nullptr);
  }

  engine::testing::HeadlessEngine app_{1.0 / 60.0};
  GameController* game_ = nullptr;
};

TEST_F(GameSceneMakersTest, TheMusicClockAndHudOfTheMakersStandInThePlainOnesPlaces) {
  Load([](engine::GameObject& object) -> HealthBar* { return object.AddComponent<CountingBar>(); },
       [](engine::GameObject& object) -> MusicController* { return object.AddComponent<CountingMusic>(); },
       [](engine::GameObject& canvas) -> GameUI* { return canvas.AddComponent<CountingHud>(); });

  engine::GameObject* musicObject = engine::Find("GameController/MusicController");
  ASSERT_NE(musicObject, nullptr);
  // The cast gives null for a plain MusicController, so a non-null result proves that the maker's
  // component is the one wired in.
  auto* music = dynamic_cast<CountingMusic*>(game_->musicController.get());
  ASSERT_NE(music, nullptr) << "the controller's clock is the maker's";
  EXPECT_EQ(music->gameObject(), musicObject);
  // Asking for the base type counts plain and derived clocks alike, so a size of 1 leaves no room
  // for a second one.
  EXPECT_EQ(musicObject->GetComponents<MusicController>().size(), 1u) << "no plain clock beside it";
  EXPECT_EQ(music->musicPlayer.get(), musicObject->GetComponent<MusicPlayer>()) << "it plays through the object's player";

  engine::GameObject* canvas = engine::Find(GameUIBuilder::kCanvasName);
  ASSERT_NE(canvas, nullptr);
  auto* hud = dynamic_cast<CountingHud*>(game_->gameUI.get());
  ASSERT_NE(hud, nullptr) << "the controller's HUD is the maker's";
  EXPECT_EQ(hud->gameObject(), canvas);
  EXPECT_EQ(canvas->GetComponents<GameUI>().size(), 1u) << "no plain HUD beside it";
  // These references belong to the base GameUI, and the maker merely adds the component. They have
  // to be filled in by the scene's own building code.
  EXPECT_TRUE(hud->textInfo && hud->gButtonSkip && hud->gReplayScreen && hud->buttonPause) << "wired as the plain one";
  EXPECT_NE(dynamic_cast<CountingBar*>(game_->healthBar.get()), nullptr) << "the health-bar maker still applies";

  // Up to 20 s of virtual time at 60 frames a second, which has to cover loading and the
  // countdown.
  ASSERT_TRUE(app_.RunUntil([&] { return game_->isPlaying(); }, 60 * 20));
  // Exactly one load: zero would mean that the song went round this clock, two that it was loaded
  // again.
  EXPECT_EQ(music->loads, 1) << "the song loads through the maker's clock";
  EXPECT_GE(hud->refreshes, 1) << "the core refreshes the maker's HUD";
}

TEST_F(GameSceneMakersTest, WithoutMakersTheSceneHasThePlainClockAndHud) {
  // A null maker asks for the plain component in that place.
  Load(nullptr, nullptr, nullptr);
  // Checked first because the casts below would also give null for an empty reference. Only with
  // both references set do they prove that the plain types are there.
  ASSERT_TRUE(game_->musicController && game_->gameUI);
  EXPECT_EQ(dynamic_cast<CountingMusic*>(game_->musicController.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CountingHud*>(game_->gameUI.get()), nullptr);
  EXPECT_TRUE(game_->musicController->musicPlayer);
  ASSERT_TRUE(app_.RunUntil([&] { return game_->isPlaying(); }, 60 * 20));
}

}  // namespace
