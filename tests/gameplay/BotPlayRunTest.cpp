// Bot play of "song1" on normal through the game's own registration, at the
// executable's frame step, from the first note to the result scene: every
// must-touch box plays itself PERFECT, nothing is scored or stored, and the
// match reaches the result through the one hand-over.
//
// The player's must-touch boxes, by hand from content/Level/song1.json: the
// chart reader gives a note's side by its section and id (ids 0-3 belong to
// the side the section's mustHitSection names; the [4500, 5] note stays the
// opponent's) and a negative id is an event, not a box.
//   section 1 (not must-hit): 0.0 0.5 1.0 1.5                 opponent 4
//   section 2 (must-hit):     2.0 2.5 3.0 3.5                 player   4
//   section 3 (not must-hit): 4.0 (0.5 s) 4.5 5.0 (0.3 s)     opponent 3
//                             5.5 id -1                        event
//   section 4 (must-hit):     6.0 (0.3 s) 6.5 (0.5 s) 7.0 7.0 7.5 "alt"
//                                                              player   5
//   section 5 (must-hit):     8.0 8.4 (1 s) 9.2                player   3
// So 12 player boxes (N), 7 opponent boxes, 19 boxes of the chart's 20 notes.
//
// Health, on a bar of 30 that starts at half: +1 for each of the 12 player
// hits, and the long-note bonus: at 6.25 units a second only the 1 s hold
// is long enough for a second unit (calculateLength 2, so 1 more), the 0.3
// and 0.5 s notes give none. 15 + 12 + 1 = 28, under the cap of 30.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "app/SceneController.h"
#include "chart/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/HealthBar.h"
#include "save/PlayerDataPrefs.h"

namespace {

constexpr int kPlayerBoxes = 12;
constexpr int kChartNotes = 20;
constexpr int kEventNotes = 1;
const std::vector<float> kOpponentStarts = {0, 0.5f, 1, 1.5f, 4, 4.5f, 5};
constexpr float kEndHealth = 15 + kPlayerBoxes + 1;

struct Touched {
  float start;
  bool opponent;
  bool playerRatedPerfect;
};

TEST(BotPlay, PlaysSong1ToItsResultPerfectAndStoresNothing) {
  engine::testing::HeadlessEngine app(1.0 / 60);
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController* level = LevelController::ins.get();
  level->gameDifficultMode = Difficulty::normal;
  level->isBotPlay = true;
  level->StartGame(GameMode::FreePlay, "song1", false);
  const int coinsBefore = PlayerDataPrefs::GetCoin();
  DataTransaction::Instance()->coinBonus = 7;

  ASSERT_TRUE(app.LoadScene("Game"));
  app.RunFrame();
  GameController* game = engine::FindObjectOfType<GameController>();
  ASSERT_NE(game, nullptr);
  // The local provider fills no interstitial: the result follows at once.
  engine::LocalAdBehaviour none;
  none.failToLoad = true;
  engine::Ads::Local()->Configure(engine::AdKind::Interstitial, none);
  engine::GameObject::New("Ads")->AddComponent<AdsManager>();

  std::vector<Touched> touched;
  const engine::Subscription touching = game->onTouchBox.Add([&touched](BoxBase* box) {
    touched.push_back({box->noteStartTime, box->isOpponent, box->hitRating == HitRating::PERFECT});
  });
  int resultLoads = 0;
  const engine::Subscription loading = engine::SceneManager::AddSceneLoaded([&resultLoads](engine::Scene& scene) {
    if (scene.name() == SceneController::SCENE_GAME_RESULT) ++resultLoads;
  });

  // What the game looked like as it ended, read before the scene goes.
  int perfect = -1, combo = -1, generated = -1, score = -1, numNote = -1;
  float health = -1, enemyDamage = -1;
  engine::Ref<GameController> alive(game);
  ASSERT_TRUE(app.RunUntil(
      [&] {
        if (alive && alive->gameState() == GameController::GameState::PRE_GAME_OVER && perfect < 0) {
          perfect = alive->perfectCount;
          combo = alive->combo;
          generated = alive->generatedNoteCount;
          score = alive->score;
          health = alive->healthBar->currentHealth;
          enemyDamage = alive->mapData->enemyDamage;
          numNote = alive->musicController->levelData->numNote;
        }
        return engine::SceneManager::activeSceneName() == SceneController::SCENE_GAME_RESULT;
      },
      60 * 40));
  app.RunFrames(10);

  EXPECT_EQ(perfect, kPlayerBoxes);
  EXPECT_EQ(combo, kPlayerBoxes);
  EXPECT_EQ(numNote, kChartNotes);
  EXPECT_EQ(generated, numNote - kEventNotes) << "nothing of song1 is skipped or vetoed";
  EXPECT_EQ(score, 0);
  EXPECT_FLOAT_EQ(health, kEndHealth);
  EXPECT_EQ(enemyDamage, 0);

  std::vector<float> opponentStarts;
  int playerTouches = 0, playerPerfect = 0;
  for (const Touched& t : touched) {
    if (t.opponent) {
      opponentStarts.push_back(t.start);
    } else {
      ++playerTouches;
      playerPerfect += t.playerRatedPerfect ? 1 : 0;
    }
  }
  std::sort(opponentStarts.begin(), opponentStarts.end());
  EXPECT_EQ(opponentStarts, kOpponentStarts) << "every opponent box touched itself once";
  EXPECT_EQ(playerTouches, kPlayerBoxes);
  EXPECT_EQ(playerPerfect, kPlayerBoxes);

  // One end, one hand-over, one result scene.
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "GameController: state PLAYING -> PRE_GAME_OVER"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "Game result: "), 1);
  EXPECT_TRUE(app.logs().Contains(
      "Game result: WIN perfect 12 good 0 cool 0 bad 0 miss 0 score 0 accuracy 100 top 1"));
  EXPECT_EQ(resultLoads, 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::SCENE_GAME_RESULT);

  const DataTransaction* handOver = DataTransaction::Instance();
  EXPECT_EQ(handOver->perfectCount, kPlayerBoxes);
  EXPECT_EQ(handOver->goodCount, 0);
  EXPECT_EQ(handOver->coolCount, 0);
  EXPECT_EQ(handOver->badCount, 0);
  EXPECT_EQ(handOver->missCount, 0);
  EXPECT_EQ(handOver->gameAccuracy, 100);
  EXPECT_EQ(handOver->topPercent, 1);
  EXPECT_EQ(handOver->gameResult, ChallengeResult::WIN);
  EXPECT_EQ(handOver->coinBonus, 0);
  EXPECT_TRUE(handOver->matchRecorder->IsWin());
  EXPECT_EQ(handOver->matchRecorder->SongId(), "song1");

  for (const std::string& key : engine::PreferenceStore::Default().Keys())
    EXPECT_FALSE(key.starts_with("high_score_")) << key;
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), coinsBefore);

  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
  for (const auto& line : app.logs().lines())
    if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
