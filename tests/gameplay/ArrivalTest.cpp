// Notes reach the hit line on the music clock: a fixture song on a test
// stage (its chart in noteDatas, a generated silent instrumental) played in
// the real game scene; in the frame in which the music time first reaches a
// note's start + c, every player box of that start lies just past the line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "chart/NoteMappingData.h"
#include "devtools/TestMap.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"

namespace {

using gameplay_test::Chart;
using gameplay_test::N;

struct PlayCase {
  const char* name;
  double frame;
  float speedMultiple = 1;
  float startTime = 0;
  float noteDelayMs = 0;
  float dataOffsetMs = 0;
  float actAt = -1;  // music time of a mid-song action, or -1
  std::function<void(GameController&)> act = nullptr;
  float settle = 0;  // seconds after the action in which arrivals are not judged
  bool withSettingsScreen = false;
};

struct Arrival {
  float note;         // start time
  float pastLine;     // world units the box lies past the hit line
  bool beforeMusic;   // spawned before the music began
};

// Plays the fixture song to its end; one record per player note.
std::vector<Arrival> Play(PlayCase s, float* speed) {
  engine::testing::HeadlessEngine app(s.frame);
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController* level = LevelController::ins.get();
  auto song = level->GetSong("song1");
  song->speedMultiple = s.speedMultiple;
  song->startTime = s.startTime;
  SettingController::set_timeNoteDelay(s.noteDelayMs);

  std::vector<N> notes;
  for (float t = 1; t < 28; t += 0.75f) notes.emplace_back(t, 0, static_cast<int>(t * 4) % 4);
  MapData* stage = TestMap::HoldNewStage("FixtureStage");
  stage->noteDatas = {gameplay_test::Text("fixture", Chart(120, notes))};
  stage->musicInst = gameplay_test::SilentClip(30);
  if (s.dataOffsetMs != 0) {
    stage->noteMappingData = std::make_shared<NoteMappingData>();
    stage->noteMappingData->dataOffsetTime = s.dataOffsetMs;
  }

  level->StartGame(GameMode::FreePlay, "song1", false);
  // Nobody plays: the unhit notes must not end the song before its end.
  GameController::notDie = true;
  EXPECT_TRUE(app.LoadScene("Game"));
  if (s.withSettingsScreen) {
    SettingController::set_TapAreaPositionSetting(1);
    engine::GameObject::New("Settings")->AddComponent<SettingController>();
  }
  app.RunFrame();
  GameController* game = engine::FindObjectOfType<GameController>();
  if (!game) return {};
  float actedAt = -100;
  const float c = GameConstants::DTPMUSIC + GameConstants::DTCDEF + (s.noteDelayMs + s.dataOffsetMs) / 1000.0f;
  std::map<float, bool> seen;
  std::vector<Arrival> arrivals;
  bool musicBegan = false;
  float standing = -1;  // the music time before it first moves
  std::map<const BoxBase*, bool> spawnedBeforeMusic;
  const int frames = static_cast<int>(30 / s.frame);
  for (int frame = 0; frame < frames && game->gameState() != GameController::GameState::PRE_GAME_OVER; ++frame) {
    app.RunFrame();
    float music = game->musicController->GetCurrentTimePlay();
    if (s.act && s.actAt >= 0 && musicBegan && music >= s.actAt) {
      s.act(*game);
      s.actAt = -1;
      actedAt = music;
      music = game->musicController->GetCurrentTimePlay();
    }
    if (game->isPlaying() && standing < 0) standing = music;
    if (standing >= 0 && music > standing) musicBegan = true;
    if (!game->tTapArea || !game->boxSquarePool) continue;
    const float lineY = game->tTapArea->position().y;
    for (const auto& object : game->boxSquarePool->inUseObjects) {
      auto* box = object ? object->GetComponent<BoxBase>() : nullptr;
      if (!box || box->isOpponent) continue;
      if (!spawnedBeforeMusic.count(box)) spawnedBeforeMusic[box] = !musicBegan;
      if (seen.count(box->noteStartTime) || music < box->noteStartTime + c) continue;
      seen[box->noteStartTime] = true;
      if (box->noteStartTime + c > actedAt && box->noteStartTime + c <= actedAt + s.settle) continue;
      arrivals.push_back({box->noteStartTime, lineY - box->transform()->position().y, spawnedBeforeMusic[box]});
    }
  }
  *speed = game->boxSpeed;
  return arrivals;
}

TEST(Arrival, EveryPlayerBoxReachesTheLineAtItsStartPlusTheOffsets) {
  const PlayCase setups[] = {
      {"plain, 1/60 s", 1.0 / 60},
      {"plain, 1/120 s", 1.0 / 120},
      {"half speed", 1.0 / 60, 0.5f},
      {"double speed", 1.0 / 60, 2},
      {"start at 5 s", 1.0 / 60, 1, 5},
      {"note delay and stage offset", 1.0 / 60, 1, 0, 50, 30},
      {"speed doubled in mid-song", 1.0 / 60, 1, 0, 0, 0, 4, [](GameController& g) { g.ChangeSpeed(12.5f); }},
      {"12 s skipped in mid-song", 1.0 / 60, 1, 0, 0, 0, 3, [](GameController& g) { g.SkipTime(12); }},
      {"tap area setting 1 to 2 through the settings screen", 1.0 / 60, 1, 0, 0, 0, 4,
       [](GameController&) { engine::FindObjectOfType<SettingController>()->OnAddTapAreaPosition(); }, 0.55f, true},
  };
  for (const PlayCase& s : setups) {
    float speed = 0;
    const std::vector<Arrival> arrivals = Play(s, &speed);
    ASSERT_GE(arrivals.size(), 5u) << s.name;
    if (!s.act) {
      EXPECT_NEAR(speed, 6.25f * s.speedMultiple, 1e-4) << s.name;
    }
    const float step = speed * static_cast<float>(s.frame);
    for (const Arrival& a : arrivals) {
      const float allowed = (a.beforeMusic ? 2 : 1) * step + 1e-3f;
      EXPECT_GE(a.pastLine, -1e-3f) << s.name << ": note " << a.note;
      EXPECT_LE(a.pastLine, allowed) << s.name << ": note " << a.note;
    }
    if (s.startTime > 0) {
      EXPECT_GT(arrivals.front().note, s.startTime) << s.name;
    }
  }
}

}  // namespace
