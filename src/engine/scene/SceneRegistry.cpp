#include "engine/scene/SceneRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> builders;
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
