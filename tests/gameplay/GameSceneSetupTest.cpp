// The game scene through the game's own registration: "song1" on normal in
// free play from set-up to the end of the song, on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>

#include "EasyGameScene.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/HealthBar.h"
#include "ui/GameObjectPool.h"
#include "media/MusicPlayer.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"

namespace {

using State = GameController::GameState;

class GameSceneSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    // The order of these steps matters. LevelController::ins is read after the process object has
    // been created, and the song, mode and difficulty are chosen before the scene that plays them
    // loads.
    GameProcessObject::Create(true);
    level_ = LevelController::ins.get();
    ASSERT_NE(level_, nullptr);
    level_->gameDifficultMode = Difficulty::normal;
    level_->StartGame(GameMode::FreePlay, "song1", false);
    // Read before the scene loads, because the set-up adds one to this stored count and the test
    // compares against the value from before.
    playsBefore_ = engine::PreferenceStore::Default().GetInt(PlayerDataPrefs::kPlaySongCountKey);
    ASSERT_TRUE(app_.LoadScene("Game"));
    app_.RunFrame();
    game_ = engine::FindObjectOfType<GameController>();
    ASSERT_NE(game_, nullptr);
  }

  // Frames until `done`, giving the audio decode real time between them.
  bool RunUntilDecoded(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      app_.RunFrame();
      // The frames run on a virtual clock and pass almost at once, while the decode needs real
      // time. Without the pause the 3000 frames could be used up before the clip is ready.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the loop, so a condition met in the very last frame still counts.
    return done();
  }

  std::string AnalyticsText() {
    std::ifstream in(engine::AppPaths::persistentDataPath() / engine::LocalAnalytics::kEventsFileName);
    std::stringstream text;
    // If the file cannot be opened nothing is copied and the text stays empty, so a search in it
    // finds nothing.
    text << in.rdbuf();
    return text.str();
  }

  engine::testing::HeadlessEngine app_{1.0 / 60.0};
  LevelController* level_ = nullptr;
  GameController* game_ = nullptr;
  int playsBefore_ = 0;
};

TEST_F(GameSceneSetup, SetUpMeasuresTheTravelAndCountsDownIntoPlayThenTheMusic) {
  ASSERT_TRUE(RunUntilDecoded([&] { return game_->isStarted; })) << "set-up reached the countdown";
  EXPECT_NEAR(game_->distanceMoving, 8.8f, 1e-4);
  // The travel time is distance over speed: 8.8 / 6.25 = 1.408 s. The same number returns below as
  // the gap between the start of play and the music.
  EXPECT_NEAR(game_->timeMoving, 1.408f, 1e-4);
  EXPECT_NEAR(game_->boxSpeed, 6.25f, 1e-5);
  EXPECT_NEAR(game_->focusInterval, 2.0f, 1e-5);
  ASSERT_TRUE(game_->healthBar);
  EXPECT_FLOAT_EQ(game_->healthBar->MAX_HEALTH, 30);
  // Health starts at half of the maximum, so the bar can move either way.
  EXPECT_FLOAT_EQ(game_->healthBar->currentHealth, 15);
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt(PlayerDataPrefs::kPlaySongCountKey), playsBefore_ + 1);
  EXPECT_NE(AnalyticsText().find("FreePlay_song_index_1"), std::string::npos);
  // An orthographic size is half the visible height. Dividing the half width 3.2 by the aspect 540
  // / 960 = 0.5625 gives about 5.689, which keeps the width in view.
  EXPECT_NEAR(game_->baseCameraSize, 3.2f / 0.5625f, 1e-3);
  EXPECT_FLOAT_EQ(game_->screenScale, 1);

  const double countdownFrom = app_.world().time().time;
  app_.RunFrames(2);
  ASSERT_TRUE(game_->mainCamera);
  // A smaller size shows less of the stage, so dividing by 1.4 zooms in, to about 4.06. The
  // tolerance leaves room for the two frames already run.
  EXPECT_NEAR(game_->mainCamera->orthographicSize, game_->baseCameraSize / 1.4f, 0.05f) << "the intro zoom";
  ASSERT_TRUE(app_.RunUntil([&] { return game_->isPlaying(); }, 300));
  // The countdown of 1.592 s and the travel time of 1.408 s add up to 3 s from its start to the
  // first sound.
  EXPECT_NEAR(app_.world().time().time - countdownFrom, 1.592, 2.0 / 60);
  EXPECT_NEAR(game_->currentTimeMusic, 4.0f, 1.0f / 60 + 1e-4);
  EXPECT_TRUE(app_.logs().Contains("GameController: state PREPARING -> PLAYING"));
  const double playFrom = app_.world().time().time;
  ASSERT_TRUE(app_.RunUntil([&] { return game_->musicController->GetCurrentTimePlay() > 0; }, 300));
  // A note spawned at the start of play needs the travel time to reach the line, so the music
  // waits just as long and the two meet.
  EXPECT_NEAR(app_.world().time().time - playFrom, 1.408, 2.0 / 60) << "the music starts a travel time later";
  EXPECT_NEAR(game_->mainCamera->orthographicSize, game_->baseCameraSize, 1e-3) << "the zoom is back by 1.25 s";
  EXPECT_EQ(game_->touchEffectPoolHash.size(), 1u) << "note splashes are on by default";
  const auto& listed = game_->musicController->listTick;
  for (const Character* character : {game_->mapData->myPlayer.get(), game_->mapData->opPlayer.get()})
    EXPECT_NE(std::find(listed.begin(), listed.end(), engine::Ref<engine::GameObject>(character->gameObject())),
              listed.end())
        << "the stage characters tick on the beat";
}

TEST_F(GameSceneSetup, TheSongEndsAtItsLimitAfterSpawningStoppedASecondBefore) {
  ASSERT_TRUE(RunUntilDecoded([&] { return game_->isPlaying(); }));
  MusicController* music = game_->musicController.get();
  float stoppedAt = -1;
  ASSERT_TRUE(app_.RunUntil(
      [&] {
        // The guard keeps the first moment at which spawning is refused, since later frames would
        // otherwise overwrite it.
        if (stoppedAt < 0 && !music->CanGenerateNextNote()) stoppedAt = music->GetCurrentTimePlay();
        return game_->gameState() == State::PRE_GAME_OVER;
      },
      60 * 20));
  // song1 is 12 s of music; its decoded clip keeps the encoder's padding
  // (about 0.04 s), and the end is measured on the clip.
  EXPECT_NEAR(music->musicPlayer->GetLength(), 12, 0.05f);
  // For a clip of exactly 12 s the limit is 12 - 0.0333 - 0.1, about 11.867 s, and spawning stops
  // one second earlier, near 10.867 s. Using the measured length keeps the encoder's padding out
  // of the comparison.
  const float limit = music->musicPlayer->GetLength() - 2.0f / 60 - 0.1f;
  EXPECT_GE(music->GetCurrentTimePlay(), limit);
  // The end is noticed by a frame, so the time may lie up to one frame past the limit.
  EXPECT_LT(music->GetCurrentTimePlay(), limit + 1.0f / 60 + 1e-3f);
  EXPECT_NEAR(stoppedAt, limit - 1, 1.0f / 60 + 1e-3f);
  EXPECT_GT(game_->generatedNoteCount, 0) << "notes were spawned on the way";
  auto alt = game_->specialBoxPoolHash.find("alt");
  ASSERT_NE(alt, game_->specialBoxPoolHash.end()) << "the stage maps the tag \"alt\"";
  int altBoxes = 0;
  // Boxes may be back in the pool by the end of the song, so both the used and the free ones are
  // counted.
  for (const auto* list : {&alt->second->inUseObjects, &alt->second->freeObjects})
    for (const auto& object : *list)
      if (object && object->name().rfind("AltNote", 0) == 0) ++altBoxes;
  EXPECT_GT(altBoxes, 0) << "the alt note came from its own template";
  EXPECT_TRUE(app_.logs().Contains("GameController: state PLAYING -> PRE_GAME_OVER"));
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 0);
}

// The frame in which a player box first lies on or past the hit line, in
// any of the note pools.
bool PlayerNoteAtTheLine(const GameController& game) {
  if (!game.tTapArea) return false;
  const float line = game.tTapArea->position().y;
  // The tagged pools are added to the two standard ones so that a first note with its own template
  // is not missed. An entry may be null and is skipped below.
  std::vector<const GameObjectPool*> pools = {game.boxSquarePool.get(), game.boxSquareLongPool.get()};
  for (const auto& [tag, pool] : game.specialBoxPoolHash) pools.push_back(pool.get());
  for (const GameObjectPool* pool : pools) {
    if (!pool) continue;
    for (const auto& object : pool->inUseObjects) {
      const BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
      // Notes travel downwards, so "reached" means at or below the line. An exact match would be
      // missed: at 6.25 units a second a box moves about 0.104 units a frame and can step over the
      // line.
      if (box && !box->isOpponent && box->transform()->position().y <= line) return true;
    }
  }
  return false;
}

// The screenshot's pixel under a world point.
engine::Color PixelAt(const engine::Texture2D& shot, const engine::Camera& camera, engine::Vec3 world) {
  const engine::Vec3 screen = camera.WorldToScreenPoint(world);
  // The row is flipped between the two: in a shot 960 pixels high, screen y 0 reads row 959 and y
  // 959 reads row 0. The casts cut off the fraction of the pixel position.
  return shot.GetPixel(static_cast<int>(screen.x), shot.height() - 1 - static_cast<int>(screen.y));
}

float Distance(engine::Color a, engine::Color b) {
  // The largest difference of a single colour channel, with alpha left out: (1, 0, 0) and (0.9, 0,
  // 0.3) are 0.3 apart.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(GameSceneSetup, AScreenshotInTheFrameTheFirstPlayerNoteReachesTheLineShowsTheStageAndTheTapArea) {
  // The wait for the decode is over once play has begun, so the next wait can run without real
  // pauses.
  ASSERT_TRUE(RunUntilDecoded([&] { return game_->isPlaying(); }));
  ASSERT_TRUE(app_.RunUntil([&] { return PlayerNoteAtTheLine(*game_); }, 60 * 10));
  const std::string path = (engine::AppPaths::persistentDataPath() / "first-note.png").string();
  ASSERT_TRUE(app_.Screenshot(path));

  std::string error;
  const auto shot = engine::Texture2D::LoadFromFile(path, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width(), 540);
  EXPECT_EQ(shot->height(), 960);
  const engine::Camera& camera = *game_->mainCamera;
  const engine::Color backdrop = camera.backgroundColor;
  for (const Character* character : {game_->mapData->myPlayer.get(), game_->mapData->opPlayer.get()}) {
    const engine::SpriteRenderer* looks = character->spriteRenderer();
    ASSERT_NE(looks, nullptr);
    // The expected colour is the texture's corner pixel times the sprite's tint. It is compared
    // with the pixel at the sprite's centre, so the texture must have the same colour in both
    // places.
    const engine::Color drawn = looks->sprite->texture()->GetPixel(0, 0) * looks->color;
    EXPECT_LT(Distance(PixelAt(*shot, camera, looks->transform()->position()), drawn), 0.05f)
        << character->gameObject()->name() << " stands on the stage in its colour";
  }
  int lanes = 0;
  for (const auto* lane : game_->tTapArea->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    ++lanes;
    // The lanes are compared with the backdrop and not with an expected colour: anything clearly
    // different from the background counts as drawn.
    EXPECT_GT(Distance(PixelAt(*shot, camera, lane->transform()->position()), backdrop), 0.1f)
        << lane->gameObject()->name() << " of the tap area is drawn";
  }
  // The count also keeps the loop from passing with no lanes in it.
  EXPECT_EQ(lanes, 4);
}

}  // namespace

namespace {

TEST(GameSceneSplashes, WithNoteSplashesOffNoTouchEffectPoolIsFilled) {
  engine::testing::HeadlessEngine app{1.0 / 60.0};
  RegisterGameScenes();
  GameProcessObject::Create(true);
  // Switched off before the scene loads, because the pools are filled during the scene's set-up.
  SettingController::set_IsShowNoteSplash(false);
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene("Game"));
  app.RunFrame();
  GameController* game = engine::FindObjectOfType<GameController>();
  ASSERT_NE(game, nullptr);
  // This pool serves as the sign that set-up has come as far as the touch effects. The 30 further
  // frames give a late filling the time to show itself.
  ASSERT_TRUE(app.RunUntil([&] { return game->textTouchEffPool != nullptr; }, 120));
  app.RunFrames(30);
  EXPECT_TRUE(game->touchEffectPoolHash.empty());
}

TEST(GameSceneEasy, TheEasyStagesStartAnimationRunsASecondBeforePlayIsAllowed) {
  engine::testing::HeadlessEngine app{1.0 / 60.0};
  GameController* game = gameplay_test::LoadEasySong1(app);
  ASSERT_NE(game, nullptr);
  // The clock starts in the frame in which the stage exists and an animation is listed. Loading
  // time before that does not count towards the second.
  ASSERT_TRUE(app.RunUntil([&] { return game->mapData && !game->currentAnimations.empty(); }, 60));
  const double from = app.world().time().time;
  ASSERT_TRUE(app.RunUntil([&] { return game->isStartAllowed; }, 300));
  // The small allowance is for rounding in the summed frame times. The upper bound grants three
  // frames for the steps between the animation's end and the flag.
  EXPECT_GE(app.world().time().time - from, 1.0 - 1e-6);
  EXPECT_LT(app.world().time().time - from, 1.0 + 3.0 / 60);
  // Being allowed to start is not yet playing: at this point the countdown still lies ahead.
  EXPECT_FALSE(game->isPlaying()) << "the countdown follows the animation";
}

}  // namespace
