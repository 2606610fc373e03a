#pragma once
// FoodList: a set of foods, a JSON data asset naming each food's path:
//
//   {"list": ["foods/red", "foods/green", "foods/blue"]}
//
// An entry that is no food is left out with a warning naming it; a file
// without a "list" array gives none with one error line. At most kMaxFoods
// entries are read.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"
#include "modes/food/Food.h"

class FoodList {
 public:
  static constexpr std::string_view kDefaultPath = "foods/FoodList";
  static constexpr std::size_t kMaxFoods = 64;

  std::vector<std::shared_ptr<Food>> list;
};

namespace engine {
template <>
struct ResourceLoader<FoodList> {
  static std::shared_ptr<FoodList> Load(const std::string& path);
};
}  // namespace engine
