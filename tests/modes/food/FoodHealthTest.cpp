// Health in the food game: where it starts and what carries over, what hits,
// misses and wrong presses cost, the foods' health and eating, and losing:
// the end-game video, the revival offer and its count over a food game, and
// the result that always counts as a win.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FoodGameFixture.h"
#include "app/GameConstants.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "modes/food/Food.h"
#include "save/PlayerDataPrefs.h"

namespace {

using food_test::FoodGame;
using food_test::N;
using food_test::Stage;

// The window starts at the hand-over at 1 s; the player's notes at 2 and
// 2.5 s fall inside it, and the opponent sings at 3 s.
std::vector<N> MissedNotes() {
  return {{0.5f, 0, 0, true}, {1.0f, 0, 1, false}, {2.0f, 0, 0, true}, {2.5f, 0, 1, true}, {3.0f, 0, 2, false}};
}

// Three songs with one chart, so a test behaves the same whichever song a plate was dealt. The
// arguments let a test bring its own notes and audio length.
std::vector<Stage> Songs(std::vector<N> notes = MissedNotes(), float seconds = 6) {
  std::vector<Stage> stages;
  for (int i = 0; i < 3; ++i) stages.push_back({"food-" + std::to_string(i), notes, seconds});
  return stages;
}

float MusicTime(FoodGame& food) { return food.game->musicController->GetCurrentTimePlay(); }

// Health to 1 and one wrong press: the lose sequence starts.
void Lose(FoodGame& food) {
  food.Bar().currentHealth = 1;
  food.game->MissPressButton(0, false);
}

// An empty or destroyed reference counts as not shown, and so does an object whose parent is
// inactive.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

TEST(FoodHealth, TheFirstPlateStartsAt15Of100AndLaterPlatesKeepTheHealth) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  ASSERT_TRUE(food.Open(0));
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 15);
  EXPECT_FLOAT_EQ(food.Bar().MAX_HEALTH, 100);
  // A value that is neither the starting 15 nor the maximum, so a reset on the next plate could
  // not go unnoticed.
  food.Bar().currentHealth = 42;
  ASSERT_TRUE(food.ClearSong());
  ASSERT_TRUE(food.Open(1));
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 42);
  EXPECT_FLOAT_EQ(food.Bar().MAX_HEALTH, 100);
}

TEST(FoodHealth, OnlyMissesAndWrongPressesCostHealth) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  ASSERT_TRUE(food.Open(0));
  FoodGameController& game = *food.game;
  // The opponent's note at 3 s touches itself and does no damage; the two
  // player notes pass unplayed.
  ASSERT_TRUE(food.app.RunUntil([&] { return MusicTime(food) > 3.6f; }, 60 * 10));
  // The player's note at 0.5 s lies before the window's start at 1 s and is not counted, which
  // leaves the two at 2 and 2.5 s.
  EXPECT_EQ(game.missCount, 2);
  // 15 at the start less two misses of 1 each.
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 13) << "a miss costs 1";
  game.MissPressButton(1, false);
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 12) << "a wrong press costs 1";
  // Both notes are placed 2 s ahead of the music, so neither can pass and cost health as a miss
  // before it is touched. One belongs to the player and one to the opponent.
  BoxBase* player = game.CreateBox(MusicTime(food) + 2, 0, 1.6f, true, 0, 0, true, "", 60);
  BoxBase* opponent = game.CreateBox(MusicTime(food) + 2, 0, 1.6f, false, 1, 0, true, "", 60);
  game.HandleTouchSuccessNote(player);
  game.HandleTouchSuccessNote(opponent);
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 12) << "hits neither heal nor hurt";
}

// The cases fit difficulties one point apart and a speed cut to whole points. From hard at 1.4 to
// normal at 0.8 the health drops by 2: one for the difficulty, one for the speed going from 1 to
// 0.
TEST(FoodHealth, AFoodsHealthIsTheDifficultyThePlayedSpeedAndTheAddend) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  FoodGameController& game = *food.game;
  struct Case {
    Difficulty difficulty;
    float speedRate;
    int health;
  };
  for (const Case& c : {Case{Difficulty::hard, 1.4f, 6}, Case{Difficulty::normal, 0.8f, 4},
                        Case{Difficulty::easy, 2.0f, 5}}) {
    SCOPED_TRACE(std::string(ToString(c.difficulty)));
    food.level->gameDifficultMode = c.difficulty;
    game.boxSpeed = c.speedRate * game.baseBoxSpeed;
    // The stage handler is called directly on a bare stage, which sets the difficulty and speed
    // exactly and needs no song. A new food each time keeps one case from adding to another.
    auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
    stage->food = std::make_shared<Food>();
    game.OnMapInstantiated(stage);
    EXPECT_EQ(stage->food->health, c.health);
  }
}

TEST(FoodHealth, EatingRestoresTheFoodsHealthPastTheMaximumWhileThePlayerEats) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  FoodGameController& game = *food.game;
  ASSERT_TRUE(food.Open(0));
  ASSERT_TRUE(food.ClearSong());
  Disk& plate = *food.Plate(0);
  plate.food->health = 6;
  // 98 + 6 = 104, so the restored health has to go past the maximum of 100 without being cut.
  food.Bar().currentHealth = 98;
  // The food flies to a point 3 units below the player's top. It is worked out before the tap,
  // since the player is hidden during the eat video.
  const engine::Vec3 mouth = game.defaultPlayer->GetTopPosition() + engine::Vec3{0, -3, 0};

  plate.OnClick();
  EXPECT_FALSE(game.isStartAllowed) << "no tap while the food is eaten";
  EXPECT_EQ(DataTransaction::Instance()->totalDisk, 1);
  // Stops two frames short of the landing. Once the food has landed it is put back on its plate,
  // so this is the last moment to see it at the mouth, and the tolerance allows for the rest of
  // the way.
  food.app.RunFor(FoodGameController::kFoodFlightSeconds - 2.0 / 60);
  const engine::Vec3 flown = plate.sprFood->transform()->position();
  EXPECT_NEAR(flown.x, mouth.x, 0.05f);
  EXPECT_NEAR(flown.y, mouth.y, 0.05f);
  ASSERT_TRUE(food.app.RunUntil([&] { return Shown(game.videoPlayerEat); }, 30));
  EXPECT_FLOAT_EQ(food.Bar().currentHealth, 104);
  EXPECT_FALSE(game.defaultPlayer->gameObject()->activeSelf()) << "the eat video stands in for the player";
  EXPECT_TRUE(plate.canOpen()) << "the plate is covered again";
  EXPECT_EQ(plate.sprFood->transform()->localPosition(), plate.foodLocalPosition);
  EXPECT_FALSE(game.isStartAllowed);

  ASSERT_TRUE(food.app.RunUntil([&] { return game.isStartAllowed; }, 60 * 5));
  EXPECT_TRUE(game.defaultPlayer->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(game.videoPlayerEat));
  // The fill image works the other way round: 0 stands for a full bar. Health of 104 shows the
  // same as 100.
  EXPECT_FLOAT_EQ(food.Bar().fillImage->fillAmount(), 0) << "the bar shows full";
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Food eaten: plate 0 health +6 -> 104"), 1);
}

TEST(FoodLosing, TheEndGameVideoThenTheOfferAndTheSkipButtonDoesNotShortenIt) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  FoodGameController& game = *food.game;
  ASSERT_TRUE(food.Open(0));
  EXPECT_FALSE(game.IsUnDying());
  Lose(food);
  ASSERT_TRUE(food.app.RunUntil([&] { return Shown(game.videoPlayerEndGame); }, 60 * 8));
  EXPECT_TRUE(Shown(game.gameUI->gButtonSkip)) << "the video comes with its skip button";
  // Pressing skip must neither hide the video nor bring the offer forward; three frames leave room
  // for either to happen.
  game.SkipAnimation();
  food.app.RunFrames(3);
  EXPECT_TRUE(Shown(game.videoPlayerEndGame)) << "the skip button leaves the video alone";
  EXPECT_FALSE(Shown(game.gameUI->gReplayScreen));
  ASSERT_TRUE(food.app.RunUntil([&] { return Shown(game.gameUI->gReplayScreen); }, 60 * 4));
  EXPECT_FALSE(Shown(game.videoPlayerEndGame));
  EXPECT_FALSE(Shown(game.gameUI->gButtonSkip)) << "the offer shows no skip of a video that has ended";
}

TEST(FoodLosing, RevivalSetsItsHealthAndTheOfferCountsOverTheWholeFoodGame) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  // The number of revivals offered is set here, so the test does not hang on the configured value.
  GameConstants::NUMREVIVAL = 2;
  FoodGameController& game = *food.game;
  ASSERT_TRUE(food.Open(0));
  struct Case {
    bool early;
    float maximum;
    float health;
  };
  // An early revival gives 15 and a normal one 30, but never above the maximum: with a maximum of
  // 20 the 30 becomes 20.
  for (const Case& c : {Case{true, 100, 15}, Case{false, 100, 30}, Case{false, 20, 20}}) {
    food.Bar().MAX_HEALTH = c.maximum;
    game.Revival(c.early);
    EXPECT_FLOAT_EQ(food.Bar().currentHealth, c.health) << c.early << " " << c.maximum;
  }
  // The three direct calls above are not part of the count under test, so it starts again from 0.
  food.level->numRevival = 0;
  food.Bar().MAX_HEALTH = 100;
  food.app.RunFor(4);

  // Two losses, on two plates, are offered a revival; the third is not.
  for (int loss = 0; loss < 2; ++loss) {
    SCOPED_TRACE("loss " + std::to_string(loss));
    ASSERT_TRUE(food.app.RunUntil([&] { return game.isPlaying(); }, 60 * 10));
    Lose(food);
    ASSERT_TRUE(food.app.RunUntil([&] { return Shown(game.videoPlayerEndGame); }, 60 * 8)) << "the video again";
    EXPECT_TRUE(Shown(game.gameUI->gButtonSkip)) << "and its skip button with it";
    ASSERT_TRUE(food.app.RunUntil([&] { return Shown(game.gameUI->gReplayScreen); }, 60 * 4));
    EXPECT_FALSE(Shown(game.gameUI->gButtonSkip));
    // The offer is closed by hand and the revival called directly, in place of a press on the
    // offer's button.
    game.gameUI->gReplayScreen->SetActive(false);
    game.Revival(false);
    EXPECT_EQ(food.level->numRevival, loss + 1);
    // After the first loss the plate is finished and another opened, so the second loss shows that
    // the count is carried from plate to plate.
    if (loss == 0) {
      ASSERT_TRUE(food.app.RunUntil([&] { return game.isPlaying(); }, 60 * 10));
      ASSERT_TRUE(food.ClearSong());
      ASSERT_TRUE(food.Open(1));
    }
  }
  ASSERT_TRUE(food.app.RunUntil([&] { return game.isPlaying(); }, 60 * 10));
  Lose(food);
  // With both revivals used, the third loss goes on to the result scene without a revival call
  // from the test.
  ASSERT_TRUE(food.app.RunUntil([] { return engine::SceneManager::activeSceneName() == "GameResultFood"; }, 60 * 15));
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Game result: WIN"), 1);
}

TEST(FoodLosing, RevivingOneSecondIntoAWindowFromTheStartSeeksToTheStart) {
  FoodGame food;
  // No hand-over to snap to, and audio shorter than the window: the song
  // plays from 0.
  ASSERT_TRUE(food.Start(Songs({{2.0f, 0, 0, true}, {3.0f, 0, 1, true}}, 8)));
  FoodGameController& game = *food.game;
  ASSERT_TRUE(food.Open(0));
  EXPECT_EQ(game.musicController->currentSong->startTime, 0);
  ASSERT_TRUE(food.app.RunUntil([&] { return MusicTime(food) >= 1; }, 60 * 5));
  const float dyingAt = MusicTime(food);
  // Guards the set-up: the music must be barely past 1 s, so that the revival's step back would
  // reach before 0 and has to be held there.
  ASSERT_LT(dyingAt, 1.1f);
  game.Revival(false);
  EXPECT_EQ(MusicTime(food), 0) << "not before the music's start";
  EXPECT_FALSE(game.IsUnDying());
}

TEST(FoodLosing, AGameOverIsAWinThatPaysNoCoinsAndEndsInTheFoodResult) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs()));
  ASSERT_TRUE(food.Open(0));
  // Read before the result is handled, so a payment would show as a difference.
  const int coins = PlayerDataPrefs::GetCoin();
  // A loss goes in and a win is stored. The food game has no lost result, only an end.
  food.game->GoToResultScreen(ChallengeResult::LOSE);
  EXPECT_EQ(DataTransaction::Instance()->gameResult, ChallengeResult::WIN);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), coins);
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Game result: WIN"), 1);
  ASSERT_TRUE(food.app.RunUntil([] { return engine::SceneManager::activeSceneName() == "GameResultFood"; }, 60 * 6));
}

}  // namespace
