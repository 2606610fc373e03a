// The pre-game boosts in the real "Game" scene, on song1 as
// tests/scripts/game-play.txt plays it (see ScriptedPlayTest for its
// numbers): the health boost's bar, both speed boosts' note speed, the
// speed-up boost's points (a short note's doubled, a long note's as in a
// plain game), the ghost tap's wrong taps, the lucky-star boost's one item
// at the music start, and every flag off once the game is over or left.
#include <gtest/gtest.h>

#include "ScriptedGame.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/HealthBar.h"
#include "rewards/lucky/LuckyItemController.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace {

using hud_test::ScriptedGame;

struct Seen {
  float startHealth = -1, startMax = -1;
  float boxSpeed = -1;
  int firstPoints = -1;
  // The points of the last scoring note: the 8.4 long note, held to its end.
  int lastPoints = -1;
  int misses = -1;
  float health = -1;
};

// Plays game-play.txt with `boosts` switched on before the game starts.
Seen PlayWith(void (*boosts)(), int* boostItems = nullptr, bool* flagAfterStart = nullptr) {
  ScriptedGame run("game-play.txt");
  boosts();
  Seen seen;
  int score = 0;
  EXPECT_TRUE(run.Play([&] {
    GameController* game = run.game();
    if (game->score > score) seen.lastPoints = game->score - score;
    score = game->score;
    if (seen.startHealth < 0 && game->healthBar && game->isPlaying()) {
      seen.startHealth = game->healthBar->currentHealth;
      seen.startMax = game->healthBar->MAX_HEALTH;
      seen.boxSpeed = game->boxSpeed;
    }
    if (seen.firstPoints < 0 && game->score > 0) seen.firstPoints = game->score;
    seen.misses = game->missCount;
    if (game->healthBar) seen.health = game->healthBar->currentHealth;
    if (boostItems)
      if (LuckyItemManager* lucky = LuckyItemManager::ins.get())
        if (LuckyItemController* c = lucky->GetListLuckyItemsByType(LuckyItemKind::LuckyStarItemBoost)) {
          // The frame the item comes, the flag is already off.
          if (*boostItems <= 0 && c->numberItemGenerated > 0 && flagAfterStart)
            *flagAfterStart = GameplayModifiers::isLuckyStarBoost;
          *boostItems = c->numberItemGenerated;
        }
  }));
  return seen;
}

TEST(BoostsInPlay, EachBoostChangesItsPartOfTheGame) {
  const Seen plain = PlayWith([] {});
  EXPECT_FLOAT_EQ(plain.startMax, 30);
  EXPECT_FLOAT_EQ(plain.boxSpeed, 6.25f);
  EXPECT_EQ(plain.firstPoints, 5);
  EXPECT_EQ(plain.misses, 4);

  const Seen health = PlayWith([] { GameplayModifiers::isHealthBoost = true; });
  EXPECT_FLOAT_EQ(health.startMax, 60);
  EXPECT_FLOAT_EQ(health.startHealth, 30);

  const Seen speeds = PlayWith([] { GameplayModifiers::isSpeedDown = GameplayModifiers::isSpeedUp = true; });
  EXPECT_FLOAT_EQ(speeds.boxSpeed, 10);

  const Seen faster = PlayWith([] { GameplayModifiers::isSpeedUp = true; });
  EXPECT_EQ(faster.firstPoints, 10) << "a short note's points count twice";
  EXPECT_GT(plain.lastPoints, 0);
  EXPECT_EQ(faster.lastPoints, plain.lastPoints) << "a long note's points are a plain game's";

  const Seen ghost = PlayWith([] { GameplayModifiers::isGhostTap = true; });
  EXPECT_EQ(ghost.misses, 2) << "the two wrong taps book no miss";
  EXPECT_FLOAT_EQ(ghost.health, plain.health + 2) << "and cost no health";
}

TEST(BoostsInPlay, TheLuckyStarBoostBringsOneItemAtTheMusicStart) {
  int items = -1;
  bool flag = true;
  PlayWith([] { GameplayModifiers::isLuckyStarBoost = true; }, &items, &flag);
  EXPECT_EQ(items, 1);
  EXPECT_FALSE(flag) << "spent at the request";
}

void AllBoostsOn() {
  GameplayModifiers::isHealthBoost = GameplayModifiers::isSpeedUp = GameplayModifiers::isSpeedDown =
      GameplayModifiers::isGhostTap = GameplayModifiers::isLuckyStarBoost = true;
}

bool AnyBoostOn() {
  return GameplayModifiers::isHealthBoost || GameplayModifiers::isSpeedUp || GameplayModifiers::isSpeedDown ||
         GameplayModifiers::isGhostTap || GameplayModifiers::isLuckyStarBoost;
}

TEST(BoostsInPlay, EveryFlagIsOffOnceTheGameIsOverOrLeft) {
  struct Case {
    const char* name;
    const char* script;
    float loseAt;  // music time at which the health runs out; 0: never
  };
  const Case cases[] = {
      {"the song's end", "wait-for ResultPanel\nquit\n", 0},
      {"a game over", R"(music 2
wait-for GameUI/GameOver
wait 2
press GameUI/GameOver/Next
wait-for GameUI/ReplayScreen
press GameUI/ReplayScreen/Skip
wait-for ResultPanel
quit
)",
       2.1f},
      {"the pause screen's exit", "music 1\npress GameUI/PauseButton\nwait 0.1\npress GameUI/PausePanel/Exit\n"
                                  "wait 0.5\nquit\n",
       0},
      {"the pause screen's replay", "music 1\npress GameUI/PauseButton\nwait 0.1\npress GameUI/PausePanel/Replay\n"
                                    "wait 1.5\nquit\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedGame run(ScriptedGame::Lines{c.script});
    AllBoostsOn();
    bool onInPlay = false;
    bool lost = false;
    ASSERT_TRUE(run.Play(
        [&] {
          GameController& game = *run.game();
          if (!onInPlay && game.isPlaying()) onInPlay = GameplayModifiers::isHealthBoost && GameplayModifiers::isGhostTap;
          if (c.loseAt > 0 && !lost && game.isPlaying() && game.musicController->GetCurrentTimePlay() >= c.loseAt) {
            lost = true;
            game.PreGameOver();
          }
        },
        60 * 60));
    EXPECT_TRUE(onInPlay) << "the boosts were on in play";
    EXPECT_FALSE(AnyBoostOn());
  }
}

}  // namespace
