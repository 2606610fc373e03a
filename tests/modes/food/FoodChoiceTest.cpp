// The food a stage brings to its plate: the default food nearest its
// opponent's colour, a random one without a colour, none without an
// opponent; the foods as data assets; and, in the running scene, the red
// food after a red opponent's song and the tutorial stage's own food.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FoodGameFixture.h"
#include "hud/DataTransaction.h"
#include "engine/scene/Resources.h"
#include "gameplay/MapData.h"
#include "modes/food/Food.h"
#include "modes/food/FoodContent.h"
#include "modes/food/FoodList.h"

namespace {

using food_test::FoodGame;
using food_test::Stage;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
// Mostly red but equal to none of the three foods, so the choice has to come from comparing
// distances and not from an exact match.
constexpr engine::Color kOpponent{0.9f, 0.2f, 0.1f, 1};

std::shared_ptr<Food> Coloured(engine::Color colour) {
  auto food = std::make_shared<Food>();
  food->color = colour;
  return food;
}

// The colour is set even when customColour is false, which lets a test show that the flag decides
// whether it counts.
MapData* StageWithOpponent(bool customColour, engine::Color colour = kOpponent) {
  MapData* stage = gameplay_test::NewStage();
  stage->opPlayer->isCustomHealthBarColor = customColour;
  stage->opPlayer->healthBarColor = colour;
  return stage;
}

TEST(FoodChoice, TheFoodNearestTheOpponentsColourTheEarliestOnATie) {
  engine::testing::HeadlessEngine app;
  // The distance is the straight line through red, green and blue. For red the differences are
  // 0.1, 0.2 and 0.1, so the squares add up to 0.06 and the root is about 0.245; for green they
  // add up to 1.46, which gives 1.208.
  EXPECT_NEAR(FoodGameController::ColorDistance(kRed, kOpponent), 0.245f, 1e-3);
  EXPECT_NEAR(FoodGameController::ColorDistance(kGreen, kOpponent), 1.208f, 1e-3);
  EXPECT_NEAR(FoodGameController::ColorDistance(kBlue, kOpponent), 1.288f, 1e-3);
  EXPECT_EQ(FoodGameController::ColorDistance({0.3f, 0.4f, 0.5f, 1}, {0.3f, 0.4f, 0.5f, 0.2f}), 0) << "alpha is ignored";

  struct Case {
    const char* what;
    std::vector<engine::Color> foods;
    engine::Color opponent;
    int chosen;
  };
  // The result is an index into the foods. On a tie the earlier one stays: both greens are 0.1
  // away and 0 is chosen, and of the two reds at 1 and 2 it is 1.
  const Case cases[] = {
      {"red, green, blue", {kRed, kGreen, kBlue}, kOpponent, 0},
      {"blue first", {kBlue, kGreen, kRed}, kOpponent, 2},
      {"two of one colour", {kGreen, kGreen, kBlue}, {0, 0.9f, 0, 1}, 0},
      {"two nearest at once", {kBlue, kRed, kRed}, kOpponent, 1},
      {"only alpha differs", {kGreen, {0.2f, 0.4f, 0.6f, 0.1f}}, {0.2f, 0.4f, 0.6f, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FoodGameController::ClosestColor(c.foods, c.opponent), c.chosen);
    std::vector<std::shared_ptr<Food>> foods;
    for (const engine::Color& colour : c.foods) foods.push_back(Coloured(colour));
    // The same choice through the stage. Pointers are compared, so two foods of one colour are
    // still told apart.
    EXPECT_EQ(FoodGameController::GetFood(foods, StageWithOpponent(true, c.opponent)),
              foods[static_cast<size_t>(c.chosen)]);
  }
}

TEST(FoodChoice, WithoutAColourADrawAndWithoutAnOpponentNone) {
  engine::testing::HeadlessEngine app;
  // A fixed seed makes the draws repeat from run to run. With 300 even draws among three foods,
  // missing one would be practically impossible.
  RandomUtil::Seed(3);
  const std::vector<std::shared_ptr<Food>> foods{Coloured(kRed), Coloured(kGreen), Coloured(kBlue)};
  MapData* plain = StageWithOpponent(false);
  std::set<Food*> chosen;
  for (int draw = 0; draw < 300; ++draw) chosen.insert(FoodGameController::GetFood(foods, plain).get());
  EXPECT_EQ(chosen.size(), 3u) << "every food comes up";
  EXPECT_FALSE(chosen.count(nullptr));

  // The opponent is removed from a stage that did have a custom colour, so the empty result comes
  // from the missing opponent and not from a missing colour.
  MapData* alone = StageWithOpponent(true);
  engine::DestroyImmediate(alone->opPlayer->gameObject());
  alone->opPlayer = engine::Ref<Character>();
  EXPECT_FALSE(FoodGameController::GetFood(foods, alone));
  // An empty list gives no food even when there is a colour to match.
  EXPECT_FALSE(FoodGameController::GetFood({}, StageWithOpponent(true)));
}

TEST(FoodChoice, TheFoodsAreSharedDataAssetsAndBadFilesAreRefused) {
  engine::testing::HeadlessEngine app;
  auto list = engine::Resources::Load<FoodList>(std::string(FoodList::kDefaultPath));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->list.size(), 3u);
  const engine::Color colours[] = {kRed, kGreen, kBlue};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list->list[i]->color, colours[i]);
    EXPECT_TRUE(list->list[i]->foodImage);
  }
  // The same pointer comes back by path as through the list, so a change made to one food is seen
  // wherever it is used.
  EXPECT_EQ(engine::Resources::Load<Food>("foods/red"), list->list[0]) << "one asset however often it loads";
  EXPECT_FALSE(engine::Resources::Load<Food>("foods/none"));

  struct Case {
    const char* json;
    const char* error;
  };
  // Each file breaks one rule and must give both a null food and its own message. [1, 0] has too
  // few channels; [1, 0, 2] has enough, but 2 is above 1; a health of 2.5 is a number but not a
  // whole one.
  for (const Case& c : {Case{R"([1, 0, 0])", "not an object"},
                        Case{R"({"weight": 1})", "\"color\" is not a list of 3 or 4 channels"},
                        Case{R"({"color": [1, 0]})", "\"color\" is not a list of 3 or 4 channels"},
                        Case{R"({"color": [1, 0, 2]})", "a \"color\" channel is not a number from 0 to 1"},
                        Case{R"({"color": [1, 0, 0], "health": 2.5})", "\"health\" is not a whole number within 32 bits"},
                        Case{R"({"color": [1, 0, 0], "weight": "heavy"})", "\"weight\" is not a number"}}) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(Food::FromJson(nlohmann::json::parse(c.json), &error));
    EXPECT_EQ(error, c.error);
  }
  auto food = Food::FromJson(nlohmann::json::parse(R"({"color": [0.5, 0.25, 1], "health": 7, "weight": 2})"));
  ASSERT_TRUE(food);
  // Three channels are enough: the alpha left out of the file becomes 1.
  EXPECT_EQ(food->color, (engine::Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(food->health, 7);
  EXPECT_FLOAT_EQ(food->weight, 2);
}

// Plays the whole path: the plate is opened, its song is cleared, and only then does it hold food.
// Its picture must be the one of the food it holds.
TEST(FoodChoice, ARedOpponentsSongServesTheRedFoodAndTheTutorialItsOwn) {
  FoodGame food;
  Stage red{"food-red", food_test::HandOverNotes()};
  red.opponentColour = kOpponent;
  ASSERT_TRUE(food.Start({red}));
  ASSERT_TRUE(food.Open(0));
  ASSERT_TRUE(food.ClearSong());
  const Disk& plate = *food.Plate(0);
  ASSERT_TRUE(plate.hasFood());
  EXPECT_EQ(plate.food, engine::Resources::Load<Food>("foods/red"));
  EXPECT_EQ(plate.sprFood->sprite, plate.food->foodImage);

  // The tutorial stage brings its own food, which the default list lacks.
  auto tutorial = engine::Template::Find(FoodContent::kTutorialStage);
  ASSERT_TRUE(tutorial);
  // The stage's food is read straight from a copy of its template, so no tutorial has to be
  // played.
  engine::GameObject* stage = engine::Instantiate(*tutorial);
  ASSERT_TRUE(stage->GetComponent<MapData>()->food);
  EXPECT_EQ(stage->GetComponent<MapData>()->food, engine::Resources::Load<Food>(FoodContent::kTutorialFood));
  EXPECT_EQ(stage->GetComponent<MapData>()->food->color, (engine::Color{1, 1, 0, 1}));
}

TEST(FoodChoice, AStageWithNoFoodToBeHadClosesItsPlateAndCountsNothing) {
  FoodGame food;
  Stage alone{"food-alone", food_test::HandOverNotes()};
  // Without an opponent no food can be chosen, so clearing the song ends in the fallback: one
  // warning, nothing added to the disk total, and a plate that can be opened again.
  alone.opponent = false;
  ASSERT_TRUE(food.Start({alone}));
  ASSERT_TRUE(food.Open(0));
  ASSERT_TRUE(food.ClearSong());
  EXPECT_TRUE(food.Plate(0)->canOpen()) << "covered again at once";
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Warning, "Food mode: no food for food-alone"), 1);
  EXPECT_EQ(DataTransaction::Instance()->totalDisk, 0);
  EXPECT_TRUE(food.Open(0)) << "and it opens again with its new song";
}

}  // namespace
