// The food scene's score line: the current plate's song and the run's
// numbers in the food layout, in bot play too, and the text kept while no
// plate is current.
#include <gtest/gtest.h>

#include <string>

#include "FoodGameFixture.h"
#include "hud/GameUI.h"
#include "modes/food/FoodGameUI.h"

namespace {

using food_test::FoodGame;

TEST(FoodHud, TheLineNamesThePlatesSongAndKeepsItsTextBetweenPlates) {
  FoodGame food;
  ASSERT_TRUE(food.Start({{"food-0", food_test::HandOverNotes()}}));
  FoodGameController& game = *food.game;
  GameUI& hud = *game.gameUI;
  // The other checks go through the base type, so this makes sure that the scene really built the
  // food layout.
  ASSERT_NE(dynamic_cast<FoodGameUI*>(&hud), nullptr);
  EXPECT_EQ(hud.textInfo->text, FoodGameScene::kChoosingHint) << "before any plate, the screen's text";
  hud.UpdateScoreInfo();
  EXPECT_EQ(hud.textInfo->text, FoodGameScene::kChoosingHint);

  ASSERT_TRUE(food.Open(0));
  // The plate's own copy is renamed, so the line is seen to read the current plate. The singer
  // gets a name that must not turn up in it.
  Song& song = *food.Plate(0)->song;
  song.songName = "Song A";
  song.singer = "Never Shown";
  struct Case {
    const char* what;
    float speed;
    int earlier, now;
    bool botPlay;
    std::string line;
  };
  const Case cases[] = {
      {"the example", 1.5f, 12000, 345, false, "Song A | Speed:x1.5\n Score:12,345 | Misses:3 | Accuracy:87.25%"},
      {"speed 1, no points", 1, 0, 0, false, "Song A | Speed:x1\n Score:0 | Misses:3 | Accuracy:87.25%"},
      {"bot play", 1.5f, 12000, 345, true, "Song A | Speed:x1.5\n Score:12,345 | Misses:3 | Accuracy:87.25%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The line shows the speed as a ratio to the base speed, so the base is multiplied in here and
    // 1.5 comes back as "x1.5".
    game.boxSpeed = c.speed * game.baseBoxSpeed;
    // The score shown is the sum of both parts: 12000 from earlier songs and 345 now give
    // "12,345".
    food.level->currentScore = c.earlier;
    game.score = c.now;
    food.level->isBotPlay = c.botPlay;
    // (34 + 0.75 x 14) / 51 judged and missed notes: 87.25 %.
    game.perfectCount = 34;
    // 34 + 10.5 = 44.5, and 44.5 / 51 = 0.87254, shown with two decimals.
    game.goodCount = 14;
    game.coolCount = game.badCount = 0;
    game.missCount = 3;
    hud.UpdateScoreInfo();
    EXPECT_EQ(hud.textInfo->text, c.line);
  }
  food.level->isBotPlay = false;

  const std::string last = hud.textInfo->text;
  ASSERT_TRUE(food.ClearSong());
  // A changed count makes a redraw visible: the line would then say 9 misses instead of 3.
  game.missCount = 9;
  hud.UpdateScoreInfo();
  EXPECT_EQ(hud.textInfo->text, last) << "no current plate: the text stays";
}

}  // namespace
