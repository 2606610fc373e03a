// The food mode's music clock: the window it draws in a song, snapped to the
// chart's hand-overs and section changes and cut to the audio, on fixture
// charts over silent audio and on song1's own chart and track.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/MusicPlayer.h"
#include "modes/food/FoodMusicController.h"
#include "util/RandomUtil.h"

namespace {

using gameplay_test::N;

// A game controller with the food clock and its player, over a stage whose
// chart and audio the test gives.
struct FoodClock {
  FoodClock() {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    engine::GameObject* music = engine::GameObject::New("Music", root->transform());
    player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<FoodMusicController>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    game->musicController = engine::Ref<MusicController>(clock);
    stage = gameplay_test::NewStage();
    game->mapData = engine::Ref<MapData>(stage);
    song->id = "fixture";
  }

  // The song's chart and `seconds` of silence loaded; the window is drawn.
  void Load(const std::vector<N>& notes, float seconds) {
    stage->noteDatas = {gameplay_test::Text("chart", gameplay_test::Chart(120, notes))};
    stage->musicInst = gameplay_test::SilentClip(seconds);
    clock->Init(song, game);
    clock->LoadMusic(song);
    app.RunUntil([&] { return clock->CanStartGame(); }, 10);
  }
  // The chart loaded and the window set from a drawn start.
  std::pair<float, float> Window(const std::vector<N>& notes, float drawn, float length, float segment = 30) {
    stage->noteDatas = {gameplay_test::Text("chart", gameplay_test::Chart(120, notes))};
    clock->Init(song, game);
    clock->SetWindow(drawn, length, segment);
    return {clock->currentSong->startTime, clock->currentSong->endTime};
  }

  engine::testing::HeadlessEngine app;
  GameController* game = nullptr;
  MusicPlayer* player = nullptr;
  FoodMusicController* clock = nullptr;
  MapData* stage = nullptr;
  std::shared_ptr<Song> song = std::make_shared<Song>();
};

N P(float t) { return {t, 0, 0, true}; }
N O(float t) { return {t, 0, 1, false}; }

TEST(FoodWindow, TheStartSnapsToAHandOverAndTheEndToASectionChange) {
  FoodClock food;
  // Player notes at 10, 12, 40, 44, 45 and 60; the opponent's at 15, 18, 46, 70.
  const std::vector<N> chart{P(10), P(12), O(15), O(18), P(40), P(44), P(45), O(46), P(60), O(70)};
  struct Case {
    const char* what;
    std::vector<N> notes;
    float drawn, length;
    float start, end;
  };
  const Case cases[] = {
      {"hand-over at 15, change after 45 at 60 (the note at 45 itself not taken)", chart, 5, 100, 15, 60},
      {"a note at the draw is not taken", chart, 12, 100, 46, 76},
      {"no hand-over: the start stays", {P(10), P(20)}, 5, 100, 5, 35},
      {"no change after start + 30: the end stays", {O(5), P(10), O(20), P(55)}, 1, 100, 20, 50},
      {"the end cut to the audio", {O(5), P(10), O(20), P(55)}, 1, 40, 20, 40},
      {"audio shorter than the window, no snap: from 0 to its end", {P(10)}, -10, 12, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [start, end] = food.Window(c.notes, c.drawn, c.length);
    EXPECT_FLOAT_EQ(start, c.start);
    EXPECT_FLOAT_EQ(end, c.end);
  }
}

TEST(FoodWindow, AHundredSecondsOfAudioDrawStartsFromNoughtToSeventyAndEachLoadItsOwn) {
  FoodClock food;
  RandomUtil::Seed(11);
  food.song->startTime = 3;
  food.song->endTime = 9;
  float lowest = 100, highest = -1;
  std::vector<float> starts;
  for (int load = 0; load < 40; ++load) {
    food.Load({}, 100);
    ASSERT_TRUE(food.clock->CanStartGame());
    const Song& window = *food.clock->currentSong;
    EXPECT_FLOAT_EQ(window.endTime - window.startTime, 30);
    lowest = std::min(lowest, window.startTime);
    highest = std::max(highest, window.startTime);
    starts.push_back(window.startTime);
    food.clock->Dispose();
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 70);
  EXPECT_GT(highest - lowest, 35) << "spread over the range";
  EXPECT_NE(starts[0], starts[1]) << "the same song loaded twice gets two windows";
  EXPECT_EQ(food.song->startTime, 3) << "the catalogue's times stay";
  EXPECT_EQ(food.song->endTime, 9);
}

TEST(FoodWindow, ACustomRangeIsReplacedAndALaterRemoteLengthApplies) {
  FoodClock food;
  LevelController* level = gameplay_test::MakePlayState();
  level->startTimeCustom = 50;
  level->endTimeCustom = 60;
  food.clock->Init(food.song, food.game);
  EXPECT_EQ(food.clock->currentSong->startTime, 50) << "Init writes the custom range";
  food.Load({}, 100);
  EXPECT_LE(food.clock->currentSong->startTime, 70);
  EXPECT_FLOAT_EQ(food.clock->currentSong->endTime - food.clock->currentSong->startTime, 30);
  food.clock->Dispose();

  GameConstants::TIMEFOODS = 20;  // as a remote value arriving between two songs
  food.Load({}, 100);
  EXPECT_FLOAT_EQ(food.clock->currentSong->endTime - food.clock->currentSong->startTime, 20);
  EXPECT_LE(food.clock->currentSong->startTime, 80);
}

// "TIMEFOODS" must be a length: 0, a negative or a non-finite value would
// draw a window that ends before it starts (or a 2 s plate).
TEST(FoodWindow, ALengthThatIsNoPositiveTimeIsThirtyWithAWarning) {
  const struct {
    float configured;
    float used;
    const char* warning;  // "" for none
  } cases[] = {
      {30, 30, ""},
      {0.5f, 0.5f, ""},
      {0, 30, "TIMEFOODS 0 ignored, using 30"},
      {-100, 30, "TIMEFOODS -100 ignored, using 30"},
      {std::numeric_limits<float>::infinity(), 30, "TIMEFOODS inf ignored, using 30"},
      {std::numeric_limits<float>::quiet_NaN(), 30, "TIMEFOODS nan ignored, using 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    FoodClock food;
    GameConstants::TIMEFOODS = c.configured;
    food.Load({}, 100);
    const Song& window = *food.clock->currentSong;
    // The window's ends are drawn at random up to the song's length, so
    // their difference is as exact as a float of the end's size.
    const float precision = 4 * std::numeric_limits<float>::epsilon() * std::max(1.0f, window.endTime);
    EXPECT_NEAR(window.endTime - window.startTime, c.used, precision);
    EXPECT_GE(window.startTime, 0);
    EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Warning, "TIMEFOODS"), *c.warning ? 1 : 0);
    if (*c.warning) {
      EXPECT_TRUE(food.app.logs().Contains(c.warning));
    }
  }
}

TEST(FoodWindow, AStageWithAVideoStillPlaysThroughTheClocksOwnPlayer) {
  FoodClock food;
  food.stage->videoPlayer = engine::GameObject::New("Video")->AddComponent<engine::VideoPlayer>();
  food.Load({P(1)}, 10);
  EXPECT_EQ(food.clock->musicPlayer.get(), food.player);
  EXPECT_TRUE(food.clock->CanStartGame());
}

TEST(FoodWindow, Song1OnNormalAlwaysPlaysFromItsFirstHandOverToTheAudiosEnd) {
  FoodClock food;
  auto catalogue = engine::Resources::Load<SongData>("data/SongData");
  ASSERT_TRUE(catalogue);
  for (const auto& song : catalogue->listSong)
    if (song->id == "song1") food.song = std::make_shared<Song>(*song);
  ASSERT_EQ(food.song->id, "song1");
  // song1's own chart and track, not a stage's.
  food.stage->noteDatas.clear();
  food.stage->musicInst = nullptr;
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    RandomUtil::Seed(seed);
    food.clock->Init(food.song, food.game);
    food.clock->LoadMusic(food.song);
    for (int frame = 0; frame < 3000 && !food.clock->CanStartGame(); ++frame) {
      food.app.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(food.clock->CanStartGame());
    EXPECT_NEAR(food.clock->totalTimePlay, 12.04f, 0.01f);
    EXPECT_FLOAT_EQ(food.clock->currentSong->startTime, 4);
    EXPECT_FLOAT_EQ(food.clock->currentSong->endTime, food.clock->totalTimePlay);
    food.clock->Dispose();
  }
}

}  // namespace
