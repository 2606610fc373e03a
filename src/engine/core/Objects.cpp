/*
 * Copies object trees, finds objects by path, and passes destroying and keeping on to the current
 * world; with no current world, calls return null or do nothing. Both Instantiate forms build
 * while the world holds hooks back. Copying a live tree takes two passes over one CloneMap: the
 * first makes the objects and records each original with its copy, the second points the copies'
 * references through that map.
 */
#include "engine/core/Objects.h"

#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Copies `src` and its subtree under `parent` (or as a root), recording every
// original-to-copy pair; hooks are held by the caller.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map) {
  GameObject* copy = GameObject::New(src.name(), parent, src.rectTransform() != nullptr);
  copy->set_tag(src.tag());
  copy->set_layer(src.layer());
  map.Add(&src, copy);
  const auto& comps = src.components();
  for (size_t i = 0; i < comps.size(); ++i) {
    const Component& c = *comps[i];
    // Component 0 is the transform, which the new object already has, so its values are copied
    // over instead of attaching a clone.
    if (i == 0) {
      copy->transform()->CopyValuesFrom(static_cast<const Transform&>(c));
      map.Add(&c, copy->transform());
      continue;
    }
    auto cloned = c.Clone();
    // Recorded before the move below, which leaves `cloned` empty.
    map.Add(&c, cloned.get());
    copy->AttachClonedComponent(std::move(cloned));
  }
  for (auto& child : src.children()) CloneTree(*child, copy->transform(), map);
  // Reads the object's own switch, so one that is inactive only through a parent is copied as
  // active.
  if (!src.activeSelf()) copy->SetActive(false);
  return copy;
}

// Runs once the map is complete, because a component may refer to an object that is copied after
// it.
void RemapTree(GameObject& root, const CloneMap& map) {
  root.VisitTree(true, [&](const GameObject& go) {
    for (auto& c : go.components()) c->RemapReferences(map);
    return true;
  });
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  World* w = World::Current();
  if (!w) return nullptr;
  return w->BuildWithHooksHeld([&]() -> GameObject* {
    CloneMap map;
    GameObject* copy = CloneTree(original, parent, map);
    copy->set_name(original.name() + "(Clone)");
    if (worldPositionStays && parent) copy->transform()->set_position(original.transform()->position());
    RemapTree(*copy, map);
    return copy;
  });
}

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
  World* w = World::Current();
  if (!w) return nullptr;
  return w->BuildWithHooksHeld([&]() -> GameObject* {
    GameObject* root = tmpl.Build(parent);
    if (!root) {
      Log::Error("Instantiate: template '" + tmpl.path() + "' built nothing");
      return nullptr;
    }
    root->set_name(root->name() + "(Clone)");
    return root;
  });
}

void Destroy(Object* object) {
  if (World* w = World::Current()) w->Destroy(object);
}

void Destroy(Object* object, float seconds) {
  if (World* w = World::Current()) w->Destroy(object, seconds);
}

void DestroyImmediate(Object* object) {
  if (World* w = World::Current()) w->DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

// "/a/b/c" tries only roots named "a" and looks up "b/c" below them; "a/b/c" tries every active
// object named "a" the same way. When the rest of the path isn't found under one match, the search
// goes on to the next.
GameObject* Find(std::string_view path) {
  World* w = World::Current();
  if (!w) return nullptr;
  bool anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

  auto matchFrom = [&](GameObject& start) -> GameObject* {
    if (start.name() != first || !start.activeInHierarchy()) return nullptr;
    if (rest.empty()) return &start;
    Transform* t = start.transform()->Find(rest);
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
  };
  auto searchScene = [&](const Scene& scene) -> GameObject* {
    for (auto& root : scene.roots()) {
      if (anchored) {
        if (GameObject* g = matchFrom(*root)) return g;
        continue;
      }
      GameObject* found = nullptr;
      // Returning false ends the visit at the first match.
      root->VisitTree(false, [&](const GameObject& go) {
        found = matchFrom(const_cast<GameObject&>(go));
        return found == nullptr;
      });
      if (found) return found;
    }
    return nullptr;
  };
  for (auto& s : w->scenes())
    if (GameObject* g = searchScene(*s)) return g;
  // Searched last, so an object in a loaded scene wins over a kept one of the same path.
  return searchScene(w->keptScene());
}

}  // namespace engine
