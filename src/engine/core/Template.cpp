#include "engine/core/Template.h"

#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Template>>& Registry() {
  static std::map<std::string, std::shared_ptr<Template>> registry;
  // Registered on first use: registrations are only ever made inside a world,
  // so the reset is in place before the next world starts.
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { registry.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return registry;
}
}  // namespace

std::string Template::name() const {
  auto slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void Template::Register(const std::string& path, Builder build) {
  Registry()[path] = std::make_shared<Template>(path, std::move(build));
}

void Template::Unregister(const std::string& path) { Registry().erase(path); }

std::shared_ptr<Template> Template::Find(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Template::RegisteredPaths() {
  std::vector<std::string> out;
  for (auto& [path, t] : Registry()) out.push_back(path);
  return out;
}

}  // namespace engine
