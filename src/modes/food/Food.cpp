/*
 * Turns JSON data into foods and shares them within a world. A load first looks in the world's own
 * map, then reads and checks the file through FromJson, which either returns a complete food with
 * its picture or gives a reason for refusing it. Good results are stored under their path.
 */
#include "modes/food/Food.h"

#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/DataResources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "modes/food/FoodPicture.h"

namespace {

// A channel of a colour: a finite number from 0 to 1.
bool ReadChannel(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // Out-of-range values are refused, not clamped: 1 passes, 1.5 and 255 fail.
  if (!std::isfinite(d) || d < 0 || d > 1) return false;
  out = static_cast<float>(d);
  return true;
}

// The foods of one world by path: a food is one asset however often it is loaded.
class LoadedFoods final : public engine::WorldService {
 public:
  explicit LoadedFoods(engine::World&) {}
  // Holds shared ownership, so a food stays alive with its world even when no plate uses it.
  std::map<std::string, std::shared_ptr<Food>> byPath;
};

std::shared_ptr<Food> LoadFile(const std::string& path) {
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset) return nullptr;  // missing (or bad JSON, already logged)
  std::string error;
  auto food = Food::FromJson(asset->json(), &error);
  if (!food) engine::Log::Error("Food: '" + path + "' is not a food: " + error);
  return food;
}

}  // namespace

std::shared_ptr<Food> Food::FromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [error](const std::string& why) -> std::shared_ptr<Food> {
    if (error) *error = why;
    return nullptr;
  };
  if (!json.is_object()) return fail("not an object");
  auto food = std::make_shared<Food>();
  auto colour = json.find("color");
  if (colour == json.end() || !colour->is_array() || colour->size() < 3 || colour->size() > 4)
    return fail("\"color\" is not a list of 3 or 4 channels");
  // Alpha starts at 1, which a list of three channels leaves in place.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < colour->size(); ++i)
    if (!ReadChannel((*colour)[i], channels[i])) return fail("a \"color\" channel is not a number from 0 to 1");
  food->color = {channels[0], channels[1], channels[2], channels[3]};
  if (auto weight = json.find("weight"); weight != json.end()) {
    if (!weight->is_number() || !std::isfinite(weight->get<double>())) return fail("\"weight\" is not a number");
    food->weight = weight->get<float>();
  }
  if (auto health = json.find("health"); health != json.end()) {
    // The range is compared as double before the conversion to int: 3000000000 is refused instead
    // of wrapping. The type test comes first, so 5.0, a floating-point value in JSON, is refused
    // too.
    const bool whole = health->is_number_integer() && health->get<double>() >= std::numeric_limits<int>::min() &&
                       health->get<double>() <= std::numeric_limits<int>::max();
    if (!whole) return fail("\"health\" is not a whole number within 32 bits");
    food->health = health->get<int>();
  }
  // Drawn last, once the colour and the optional numbers have passed their checks.
  food->foodImage = FoodPicture::Food(food->color);
  return food;
}

namespace engine {

std::shared_ptr<Food> ResourceLoader<Food>::Load(const std::string& path) {
  World* world = World::Current();
  // With no current world there is nowhere to keep foods, so each call reads a new instance.
  if (!world) return LoadFile(path);
  auto& loaded = world->Service<LoadedFoods>().byPath;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  auto food = LoadFile(path);
  // Failures are not stored, so a later load of the path tries again.
  if (food) loaded.emplace(path, food);
  return food;
}

}  // namespace engine
