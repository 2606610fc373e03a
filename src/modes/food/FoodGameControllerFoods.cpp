// FoodGameController: the food a stage brings to its plate, by the colour of
// the stage's opponent.
#include <cmath>
#include <limits>
#include <random>

#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "modes/food/Food.h"
#include "modes/food/FoodGameController.h"
#include "util/RandomUtil.h"

// Serves OnMapInstantiated when a stage has no food of its own. The empty test must come before
// the draw below: with no foods, foods.size() - 1 would wrap round to a huge upper bound.
std::shared_ptr<Food> FoodGameController::GetFood(const std::vector<std::shared_ptr<Food>>& foods,
                                                  const MapData* stage) {
  const Character* opponent = stage ? stage->opPlayer.get() : nullptr;
  if (!opponent || foods.empty()) return nullptr;
  int index = 0;
  if (opponent->isCustomHealthBarColor) {
    std::vector<engine::Color> colors;
    colors.reserve(foods.size());
    // A null entry stays in the list as a colour, so that an index into colors is also the index
    // into foods.
    for (const auto& food : foods) colors.push_back(food ? food->color : engine::Color::Clear());
    index = ClosestColor(colors, opponent->healthBarColor);
  } else {
    std::uniform_int_distribution<size_t> pick(0, foods.size() - 1);
    index = static_cast<int>(pick(RandomUtil::Generator()));
  }
  return index >= 0 ? foods[static_cast<size_t>(index)] : nullptr;
}

// The first pass finds the least distance, the second the index that has it. The exact == holds
// because both passes compute the distance from the same inputs.
int FoodGameController::ClosestColor(const std::vector<engine::Color>& colors, engine::Color target) {
  float least = std::numeric_limits<float>::infinity();
  for (const engine::Color& colour : colors) least = std::fmin(least, ColorDistance(colour, target));
  for (size_t i = 0; i < colors.size(); ++i)
    if (ColorDistance(colors[i], target) == least) return static_cast<int>(i);
  return -1;
}

// Pure red against pure green gives sqrt(1 + 1 + 0), about 1.41.
float FoodGameController::ColorDistance(engine::Color a, engine::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
  return std::sqrt(r * r + g * g + bl * bl);
}
