#include "catalogue/TemplateObjects.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace TemplateObjects {
namespace {

struct Entry {
  std::weak_ptr<engine::Template> tmpl;
  engine::Ref<engine::GameObject> object;
};

// Keyed by the template's address; the weak pointer tells a reused address apart.
std::map<const engine::Template*, Entry>& Objects() {
  static std::map<const engine::Template*, Entry> objects;
  static const bool registered = [] {
    engine::World::RegisterStaticReset([] { Objects().clear(); });
    return true;
  }();
  (void)registered;
  return objects;
}

}  // namespace

engine::GameObject* Get(const std::shared_ptr<engine::Template>& tmpl) {
  if (!tmpl) return nullptr;
  auto& objects = Objects();
  auto it = objects.find(tmpl.get());
  if (it != objects.end() && it->second.tmpl.lock() == tmpl && it->second.object) return it->second.object.get();
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  // Built with hooks held and switched off before they are released, so the
  // object stays a description: no Awake, no Update, no routines.
  engine::GameObject* object = world->BuildWithHooksHeld([&] {
    engine::GameObject* built = tmpl->Build(nullptr);
    if (built) built->SetActive(false);
    return built;
  });
  if (!object) return nullptr;
  engine::DontDestroyOnLoad(object);
  objects[tmpl.get()] = Entry{tmpl, engine::Ref<engine::GameObject>(object)};
  return object;
}

void Release(const engine::Template& tmpl) {
  auto& objects = Objects();
  auto it = objects.find(&tmpl);
  if (it == objects.end()) return;
  if (engine::GameObject* object = it->second.object.get()) engine::Destroy(object);
  objects.erase(it);
}

}  // namespace TemplateObjects
