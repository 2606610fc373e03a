#pragma once
// CustomObjectCollectionManager: holds the game's one kind of custom-object
// collection, the health bars. Lists load their collection by path and the
// avatar tool holds its own, so nothing reads it at run time; it records
// where the health bars are.
#include <memory>
#include <string_view>

#include "cosmetics/CustomObjectCollection.h"

class CustomObjectCollectionManager {
 public:
  static constexpr std::string_view kHealthBarsCollectionPath = "healthbars/HealthBarCollection";

  std::shared_ptr<CustomObjectCollection> healthbarsCollection;
};
