#pragma once
// SceneRegistry: scenes are C++ builder functions registered by name. A
// builder makes the scene's objects and sets what a scene editor would have
// set; hooks are held back until it returns, so cross-references assigned in
// the builder are in place before any Awake.
//
// Registrations belong to the world that is current when they are made: the
// table is emptied whenever a new world starts (World::RegisterStaticReset),
// so whatever registers scenes does so after its world exists (the game in
// its start-up hook, a test after its engine is made), and no world sees a
// scene that an earlier world registered. The table lives in static storage
// because there is only ever one current world; the functions are static
// and no instance exists, so a caller cannot mistake it for state of its own.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  SceneRegistry() = delete;

  // A name registered again replaces its builder.
  static void Register(const std::string& name, Builder build);
  static bool Has(const std::string& name);
  static const Builder* Find(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace engine
