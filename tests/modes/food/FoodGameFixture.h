#pragma once
// The real "GameFood" scene over a fixture catalogue: built-in songs whose
// stages are test templates ("maps/<id>") carrying a chart given as notes
// and a silent instrumental, so a plate's song loads within its frame. The
// helpers open, clear and eat plates as a player's taps would, and count the
// scene's live objects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"
#include "modes/food/Disk.h"
#include "modes/food/Food.h"
#include "modes/food/FoodGameController.h"
#include "modes/food/FoodGameScene.h"
#include "online/RemoteConfig.h"
#include "util/RandomUtil.h"

namespace food_test {

using gameplay_test::N;

// One fixture song and its stage.
struct Stage {
  Stage(std::string songId, std::vector<N> chart, float audioSeconds = 6)
      : id(std::move(songId)), notes(std::move(chart)), seconds(audioSeconds) {}
  std::string id;
  std::vector<N> notes;
  float seconds = 6;  // of silent audio
  std::optional<engine::Color> opponentColour;  // a custom health-bar colour
  bool opponent = true;
  bool includeInBuild = true;
};

inline std::shared_ptr<Song> FixtureSong(const Stage& stage) {
  auto song = std::make_shared<Song>();
  song->id = stage.id;
  song->songName = "Song " + stage.id;
  song->singer = "Singer " + stage.id;
  song->weekId = "food-week";
  song->hasVocal = false;
  song->isIncludeInBuild = stage.includeInBuild;
  return song;
}

// The stage template "maps/<id>": the common stage content with the chart,
// the silent audio and the opponent asked for.
inline void RegisterStage(const Stage& stage) {
  engine::Template::Register("maps/" + stage.id, [stage](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::New(stage.id, parent);
    MapData* map = StageContent::Fill(*root);
    map->noteDatas = {gameplay_test::Text(stage.id, gameplay_test::Chart(120, stage.notes))};
    map->musicInst = gameplay_test::SilentClip(stage.seconds);
    if (stage.opponentColour) {
      map->opPlayer->isCustomHealthBarColor = true;
      map->opPlayer->healthBarColor = *stage.opponentColour;
    }
    if (!stage.opponent) {
      engine::DestroyImmediate(map->opPlayer->gameObject());
      map->opPlayer = engine::Ref<Character>();
    }
    return root;
  });
}

class FoodGame {
 public:
  explicit FoodGame(double frame = 1.0 / 60) : app(frame) {}

  // The game's scenes and a play state over the stages' songs in the food
  // mode, the shared generator seeded with `seed` (left as it is without
  // one), and "GameFood" loaded; with `skipEnter` it runs until the enter
  // video has ended.
  FoodGameController* Start(const std::vector<Stage>& stages, std::optional<uint32_t> seed = 1,
                            bool skipEnter = true) {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    // Fresh remote values put the play state back on its default difficulty.
    app.RunUntil([] { return RemoteConfig::IsRemoteConfigsReady(); }, 60);
    std::vector<std::shared_ptr<Song>> songs;
    for (const Stage& stage : stages) {
      RegisterStage(stage);
      songs.push_back(FixtureSong(stage));
    }
    auto catalogue = std::make_shared<SongData>();
    catalogue->listSong = songs;
    level = LevelController::ins.get();
    level->PrepareListSong(catalogue);
    if (!songs.empty()) level->StartGame(GameMode::Food, songs.front()->id, false);
    level->gameMode = GameMode::Food;
    if (seed) RandomUtil::Seed(*seed);
    if (!app.LoadScene(FoodGameScene::kName)) return nullptr;
    app.RunFrame();
    game = engine::FindObjectOfType<FoodGameController>();
    if (!game) return nullptr;
    if (skipEnter && !app.RunUntil([&] { return game->isStartAllowed; }, 60 * 5)) return nullptr;
    return game;
  }

  Disk* Plate(int index) const { return game->disks[static_cast<size_t>(index)].get(); }
  HealthBar& Bar() const { return *game->healthBar; }

  // A tap on the plate; true once its song plays.
  bool Open(int index) {
    Plate(index)->OnClick();
    return app.RunUntil([&] { return game->isPlaying(); }, 60 * 10);
  }
  // The playing song ends as its window would; true once the plate shows
  // its food (or closed for want of one) and no plate is current.
  bool ClearSong() {
    game->EndSong();
    return app.RunUntil([&] { return !game->currentDisk; }, 60 * 5);
  }
  // A tap on a plate with food; true once the eat video has ended.
  bool Eat(int index) {
    Plate(index)->OnClick();
    return app.RunUntil([&] { return game->isStartAllowed; }, 60 * 10);
  }

  // Every live object of the loaded scenes (each has one Transform).
  static int LiveObjects() {
    int count = 0;
    engine::World::Current()->ForEachComponent([&](engine::Component& c) {
      if (dynamic_cast<engine::Transform*>(&c)) ++count;
    });
    return count;
  }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  FoodGameController* game = nullptr;
};

// A short song: two player notes, then a hand-over to the opponent at 2 s.
inline std::vector<N> HandOverNotes() { return {{1.0f, 0, 0, true}, {1.5f, 0, 1, true}, {2.0f, 0, 2, false}}; }

}  // namespace food_test
