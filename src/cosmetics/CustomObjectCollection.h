#pragma once
// CustomObjectCollection: an ordered list of custom objects, the order of a
// list's cells and of the avatar tool's images. A data asset in content/
// that names its items by path:
//   {"collection": ["healthbars/items/default-health-bar", ...]}
// An item path that does not load is left out with a warning; a missing or
// malformed file loads as none.
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/CustomObjectResource.h"
#include "engine/scene/Resources.h"

class CustomObjectCollection {
 public:
  std::vector<std::shared_ptr<CustomObjectResource>> collection;
};

namespace engine {
template <>
struct ResourceLoader<CustomObjectCollection> {
  static std::shared_ptr<CustomObjectCollection> Load(const std::string& path);
};
}  // namespace engine
