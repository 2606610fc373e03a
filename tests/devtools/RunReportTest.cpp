// The run report's play line: the running controller's state, score,
// combo, rating counts and the bar's health, truncated toward zero, over its
// maximum in its shortest form; no line without a controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "devtools/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/HealthBar.h"
#include "modes/two-player/BattlePlayer.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "online/RemoteConfig.h"

namespace {

// Puts live objects into a headless engine and compares the one-line texts that RunReport builds
// from them, character for character. The calls without arguments look up the live object
// themselves and give an empty result when there is none, while the overloads that are handed an
// object return the text directly. Each test starts its own engine, gives the fields known values,
// reads the line, then often changes the same objects and reads again. The expected strings thus
// fix the order of the fields, the number format and the words for absent parts.
TEST(RunReport, AHandedOverMatchGivesItsLine) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(RunReport::MatchLine()) << "no hand-over object";
  DataTransaction* handOver = DataTransaction::Instance();
  EXPECT_FALSE(RunReport::MatchLine()) << "no match handed over";
  auto first = std::make_shared<BattlePlayer>("Player 2", "P2", 4, 4, nullptr, 1);
  auto second = std::make_shared<BattlePlayer>("Player 1", "P1", 4, 4, nullptr, 1);
  // The PERFECT and the GOOD together score 6, the BAD and the miss together 1, so the first
  // player wins. The player in first place is named "Player 2", which shows that the line follows
  // the match's order and not the names.
  first->Hit(1, HitRating::PERFECT);
  first->Hit(1, HitRating::GOOD);
  second->Hit(1, HitRating::BAD);
  second->Miss();
  handOver->twoJiverGamePlay = std::make_shared<TwoPlayerMatch>(first, second);
  handOver->twoJiverGamePlay->CalculateResult();
  EXPECT_EQ(RunReport::MatchLine(),
            "match: FirstPlayerWin first Player 2 score 6 perfect 1 good 1 cool 0 bad 0 miss 0 second Player 1 score 1 "
            "perfect 0 good 0 cool 0 bad 1 miss 1");
}

TEST(RunReport, NoControllerNoLine) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(RunReport::PlayLine());
  // One that has gone counts as none.
  engine::GameObject* object = engine::GameObject::New("Game");
  object->AddComponent<GameController>();
  // Removed at once and not at the end of a frame, since the next lookup comes with no frame run
  // in between.
  engine::DestroyImmediate(object);
  EXPECT_FALSE(RunReport::PlayLine());
}

TEST(RunReport, TheRemoteLineShowsTheLoadAndThreeTunablesInTheirShortestForm) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(RunReport::RemoteLine());
  // The component's presence alone is enough for a line, which then reports loaded 0.
  RemoteConfig* config = engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>();
  EXPECT_EQ(RunReport::RemoteLine(), "remote: loaded 0 ISCLLAPI 0 TPGSCSA 2 DBSPEED 6.25");
  config->isLoad = true;
  // These tunables are static members of GameConstants and not fields of the component, so the
  // second line must pick up values written after the first. TPGSCSA is left alone and stays 2.
  GameConstants::ISCLLAPI = 1;
  GameConstants::DBSPEED = 5.5f;
  EXPECT_EQ(RunReport::RemoteLine(), "remote: loaded 1 ISCLLAPI 1 TPGSCSA 2 DBSPEED 5.5");
}

TEST(RunReport, TheLineCarriesTheCountsAndTheBarsHealth) {
  engine::testing::HeadlessEngine app;
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  game->SetGameState(GameController::GameState::PLAYING);
  game->score = 67;
  game->combo = 3;
  game->perfectCount = 10;
  game->goodCount = 2;
  game->coolCount = 1;
  game->badCount = 4;
  game->missCount = 5;
  auto* bar = engine::GameObject::New("HealthBar")->AddComponent<HealthBar>();
  game->healthBar = bar;
  bar->currentHealth = 22.5f;
  bar->MAX_HEALTH = 30;
  ASSERT_TRUE(RunReport::PlayLine());
  EXPECT_EQ(*RunReport::PlayLine(),
            "play: state PLAYING score 67 combo 3 perfect 10 good 2 cool 1 bad 4 miss 5 health 22/30");

  struct Case {
    float health, maximum;
    std::string tail;
  };
  // The pairs tell truncation from its neighbours: 12.9 gives 12 where rounding gives 13, and -1.5
  // gives -1 where a floor gives -2. -0.4 must come out as 0 without a minus sign. The maximum is
  // not truncated, so 37.5 keeps its fraction.
  const std::vector<Case> cases{
      {12.9f, 30, "health 12/30"}, {0.4f, 30, "health 0/30"},    {0, 30, "health 0/30"},
      {-0.4f, 30, "health 0/30"},  {-1, 30, "health -1/30"},     {-1.5f, 30, "health -1/30"},
      {30, 37.5f, "health 30/37.5"}, {45, 60, "health 45/60"},
  };
  for (const Case& c : cases) {
    bar->currentHealth = c.health;
    bar->MAX_HEALTH = c.maximum;
    const std::string line = RunReport::PlayLine(*game);
    // The search includes the space before "health" and the + 1 steps over it, so the tail starts
    // at the word itself.
    EXPECT_EQ(line.substr(line.find(" health ") + 1), c.tail) << c.health << " of " << c.maximum;
  }

  game->SetGameState(GameController::GameState::GAME_OVER);
  // An empty reference reads as 0/0, while the score and counts set above stay in the line.
  game->healthBar = engine::Ref<HealthBar>();
  EXPECT_EQ(RunReport::PlayLine(*game),
            "play: state GAME_OVER score 67 combo 3 perfect 10 good 2 cool 1 bad 4 miss 5 health 0/0");
}

}  // namespace

namespace {

// The selection line: the play state's choice, and the live game's map and
// music on the same line; none without a play state.
TEST(RunReport, TheSelectionLineCarriesThePlayStatesChoiceAndTheLiveGamesStage) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(RunReport::SelectionLine());
  auto catalogue = std::make_shared<SongData>();
  for (const char* id : {"tutorial", "song1"}) {
    auto song = std::make_shared<Song>();
    song->id = id;
    catalogue->listSong.push_back(song);
  }
  // The catalogue is assigned inside the callback, so the component has its songs before the held
  // hooks run.
  LevelController* level = app.world().BuildWithHooksHeld([&] {
    auto* made = engine::GameObject::New("Play state")->AddComponent<LevelController>();
    made->songData = catalogue;
    return made;
  });
  level->gameMode = GameMode::FreePlay;
  level->currentSongId = level->GetCurrentSongIndex("song1");
  level->gameDifficultMode = Difficulty::hard;
  level->isSwapCharacter = true;
  level->isSelectPlayer1 = true;
  ASSERT_TRUE(RunReport::SelectionLine());
  EXPECT_EQ(*RunReport::SelectionLine(), "selection: mode FreePlay song song1 difficulty hard swap 1 player1 1");

  level->gameMode = GameMode::TwoJiver;
  level->gameDifficultMode = Difficulty::hell;
  level->isSwapCharacter = false;
  level->isSelectPlayer1 = false;
  // Empties the level's own list, so the chosen index no longer finds a song and the line says
  // none. The catalogue's list keeps its entries, and its first song is used further down.
  level->listSong.clear();
  // With a null game the line ends after player1. The bare controller below adds the map and music
  // part with its placeholders.
  EXPECT_EQ(RunReport::SelectionLine(*level, nullptr),
            "selection: mode TwoJiver song none difficulty hell swap 0 player1 0");

  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  EXPECT_EQ(RunReport::SelectionLine(*level, game),
            "selection: mode TwoJiver song none difficulty hell swap 0 player1 0 map - custom-map 0 music none");
  auto* music = engine::GameObject::New("Music")->AddComponent<MusicController>();
  // The music comes from the game's controller and not from the selection, so the last line can
  // show song none beside music tutorial.
  music->currentSong = catalogue->listSong[0];
  game->musicController = music;
  game->customMapId = "song1";
  game->isUseCustomMap = true;
  EXPECT_EQ(*RunReport::SelectionLine(),
            "selection: mode TwoJiver song none difficulty hell swap 0 player1 0 map song1 custom-map 1 music tutorial");
}

}  // namespace
