#pragma once
// Template: a registered builder of an object tree (what a prefab is to an
// editor-driven engine). Templates are registered by path, loaded through
// Resources::Load<Template>(path) and copied with Instantiate.
//
// Registrations belong to the world that is current when they are made: the
// table is emptied whenever a new world starts (World::RegisterStaticReset),
// as the scene table is, so each world registers the templates it uses and
// none finds one an earlier world left behind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Template {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  Template(std::string path, Builder build) : path_(std::move(path)), build_(std::move(build)) {}
  const std::string& path() const { return path_; }
  // The last path segment, which is what the built root is named after.
  std::string name() const;
  // Builds the tree under `parent` (nullptr: a root of the target scene).
  // Callers normally use Instantiate, which also holds hooks back.
  GameObject* Build(Transform* parent) const { return build_(parent); }

  static void Register(const std::string& path, Builder build);
  // Removes a registered path (no-op when absent): a test can make a
  // template missing again after another test registered it.
  static void Unregister(const std::string& path);
  static std::shared_ptr<Template> Find(const std::string& path);
  static std::vector<std::string> RegisteredPaths();

 private:
  std::string path_;
  Builder build_;
};

}  // namespace engine
