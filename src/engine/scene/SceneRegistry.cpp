#include "engine/scene/SceneRegistry.h"

#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> builders;
  // Registered on first use: registrations are only ever made inside a world,
  // so the reset is in place before the next world starts.
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { builders.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder build) { Builders()[name] = std::move(build); }
bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) > 0; }
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}
std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, b] : Builders()) out.push_back(name);
  return out;
}

}  // namespace engine
