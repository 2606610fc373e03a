#pragma once
// SceneRegistry: scenes are C++ builder functions registered by name. A
// builder makes the scene's objects and sets what a scene editor would have
// set; hooks are held back until it returns, so cross-references assigned in
// the builder are in place before any Awake.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder build);
  static bool Has(const std::string& name);
  static const Builder* Find(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace engine
