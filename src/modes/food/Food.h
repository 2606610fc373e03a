#pragma once
// Food: one food of the food mode, a JSON data asset ("foods/<name>"):
//
//   {"color": [1, 0, 0, 1], "weight": 1}
//
// `color` (red, green, blue and an optional alpha, each 0 to 1) is matched
// against a stage opponent's colour; `weight` is carried and read by
// nothing; `health` (0 when absent) is what eating restores, and the food
// game controller writes it at every stage load. The picture shown on a
// plate is drawn from the colour (FoodPicture).
//
// Every load of one path in one world gives the same instance, so plates
// that are given the same food share it (and the health written last). A
// missing path gives none quietly; a file that is no food gives none with
// one error line naming it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

class Food {
 public:
  std::shared_ptr<engine::Sprite> foodImage;
  int health = 0;
  float weight = 0;
  engine::Color color = engine::Color::White();

  // The food a JSON value describes, or none with the reason in `error`.
  static std::shared_ptr<Food> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

namespace engine {
template <>
struct ResourceLoader<Food> {
  static std::shared_ptr<Food> Load(const std::string& path);
};
}  // namespace engine
